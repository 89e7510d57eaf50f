#pragma once

#include "platform/Result.h"

#include <string>
#include <vector>

namespace zimora {

// Folder of the running executable, with a trailing '/'. Every data path is this folder plus
// a relative name.
std::string ProgramDir();

bool FileExists(const std::string& path);

// Names (not paths) of the regular files in `folder` whose name ends in `extension`
// (compared exactly, e.g. ".lay"), in the order the file system returns them. A missing or
// unreadable folder gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

// The whole file, or why it could not be read. `limit` guards against a hostile file that
// would otherwise be read into memory whole.
Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

// Replaces `path` with `contents` so that a crash or a full disk part-way never leaves a
// damaged file: the data goes to a temporary file beside it, is flushed to the disk, and only
// then renamed over the old file.
Status WriteFileAtomically(const std::string& path, const std::string& contents);

} // namespace zimora
