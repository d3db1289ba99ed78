/*
 * Reads a whole file into memory behind checks on its kind and size, made on the open descriptor
 * so that they describe the same file the loop then reads, and words a refusal for a message.
 */
#include "host/scenario/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace simhost::scenario {

SourceRead ReadSourceFile(const std::filesystem::path& file, std::string* bytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SourceRead::CannotOpen;
    struct stat st;
    SourceRead result = SourceRead::Ok;
    if (::fstat(fd, &st) != 0) {
        result = SourceRead::ReadFailed;
    } else if (!S_ISREG(st.st_mode)) {
        result = SourceRead::NotRegular;
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxSourceBytes) {
        result = SourceRead::TooLarge;
    } else {
        // The refusals above leave the caller's string untouched; a failure from here on can leave
        // it holding part of the file.
        bytes->clear();
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A signal that interrupts the read before a byte arrives is no failure, so the same
            // read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = SourceRead::ReadFailed;
                break;
            }
            // Zero bytes mean the end of the file, the one way out of this loop that keeps Ok.
            if (n == 0) break;
            bytes->append(chunk, static_cast<std::size_t>(n));
            // A file that grows while it is read is held to the limit too.
            if (bytes->size() > kMaxSourceBytes) {
                result = SourceRead::TooLarge;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

std::string SourceReadReason(SourceRead result) {
    switch (result) {
        case SourceRead::NotRegular:
            return ": it is not a regular file";
        case SourceRead::TooLarge:
            return ": it is larger than 64 MiB";
        case SourceRead::ReadFailed:
            return ": a read failed";
        default:
            return "";
    }
}

}  // namespace simhost::scenario
