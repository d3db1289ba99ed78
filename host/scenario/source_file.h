// The files a scenario reads from disk: the scenario itself and the `path`
// sources of its file tables. Only regular files, and none larger than
// kMaxSourceBytes: a device, a FIFO or a folder given by mistake must not
// block the run or read without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace simhost::scenario {

inline constexpr std::uintmax_t kMaxSourceBytes = std::uintmax_t{64} << 20;  // 64 MiB

enum class SourceRead { Ok, CannotOpen, NotRegular, TooLarge, ReadFailed };

// The whole file into `bytes`.
SourceRead ReadSourceFile(const std::filesystem::path& file, std::string* bytes);
// What went wrong, for a message: "" for Ok and CannotOpen, else ": it is not a regular file" and so on.
std::string SourceReadReason(SourceRead result);

}  // namespace simhost::scenario
