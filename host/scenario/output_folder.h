// The output folder DIR of a run. A run replaces DIR/sim, DIR/roaming,
// DIR/appdata and the record files, so it takes only an empty (or new)
// folder or the record of an earlier run: one it marked, or an older one
// that its files give away.
#pragma once

#include <filesystem>
#include <string>

namespace simhost::scenario {

// The mark a run leaves in its output folder.
inline constexpr const char* kRecordMark = ".zr5b-sim-record";

// Makes DIR when it is missing, refuses a folder of someone else's files,
// marks DIR as a run's record and removes the earlier run's record files.
// False with a message when DIR cannot be used.
bool PrepareOutputFolder(const std::filesystem::path& dir, std::string* error);

}  // namespace simhost::scenario
