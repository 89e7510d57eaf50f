#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zimora {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

} // namespace

std::string ProgramDir() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    fs::path folder = error ? fs::current_path(error) : executable.parent_path();
    std::string result = folder.string();
    if (result.empty() || result.back() != '/')
        result += '/';
    return result;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return names;
    for (const fs::directory_entry& entry : entries) {
        std::error_code typeError;
        if (entry.is_directory(typeError))
            continue;
        std::string name = entry.path().filename().string();
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::Failure("Cannot open " + path + ".");
    std::string contents;
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        contents.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (contents.size() > limit)
            return Result<std::string>::Failure(path + " is too large to be read.");
    }
    if (in.bad())
        return Result<std::string>::Failure("Cannot read " + path + ".");
    return contents;
}

Status WriteFileAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Failure("Cannot write " + path + ": " + SystemError(errno) + ".");

    const char* data = contents.data();
    std::size_t left = contents.size();
    int error = 0;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Status::Failure("Cannot write " + path + ": " + SystemError(error) + ".");
    }
    return Success();
}

} // namespace zimora
