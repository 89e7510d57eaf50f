#include "platform/PlayerProfile.h"

#include "platform/Files.h"

#include <filesystem>

namespace zimora {

namespace {

std::string FileName(const std::string& path) {
    return TextOf(PathOf(path).filename());
}

} // namespace

PlayerProfile OpenPlayerProfile(const std::string& path) {
    PlayerProfile opened{ProfileFile(path), true, {}};
    const bool readOnly = IsReadOnlyFile(path);
    Result<ProfileFile> loaded = ProfileFile::Load(path);
    if (loaded)
        opened.file = std::move(loaded).value();
    if (readOnly) {
        opened.mayWrite = false;
        opened.notice = (loaded ? std::string() : loaded.error() + " ") + FileName(path) +
                        " is read-only: Zimora leaves it as it is, and what changes in it "
                        "during this run is not kept.";
        return opened;
    }
    if (loaded)
        return opened;
    const Result<std::string> aside = SetAside(path);
    if (!aside) {
        opened.mayWrite = false;
        opened.notice = loaded.error() +
                        " It is left as it is, and what changes in it during "
                        "this run is not kept (" +
                        aside.error() + ")";
        return opened;
    }
    opened.notice = loaded.error() + " It was renamed " + FileName(*aside) + ", and a new " +
                    FileName(path) + " will be written when Zimora closes.";
    return opened;
}

std::string KeepUnreadEntries(const PlayerProfile& profile,
                              const std::vector<std::string>& entries) {
    if (entries.empty())
        return {};
    const std::string& path = profile.file.Path();
    std::string start = FileName(path) + ": " +
                        (entries.size() == 1 ? std::string("1 entry")
                                             : std::to_string(entries.size()) + " entries") +
                        " could not be read (";
    for (std::size_t i = 0; i < entries.size(); ++i)
        start += (i > 0 ? ", " : "") + entries[i];
    start += entries.size() == 1 ? ") and was left out" : ") and were left out";
    if (!profile.mayWrite)
        return start + ".";
    const Result<std::string> copy = CopyAside(path);
    if (!copy)
        return start + ", and no copy of the file could be kept (" + copy.error() + ")";
    return start + "; the file as it was is kept as " + FileName(*copy) + ".";
}

} // namespace zimora
