/*
 * Decides, before anything is mapped, whether a file can be loaded as a native shared library, and
 * answers with a phrase naming the first problem found or with an empty string.
 * LoadableFileProblem opens the path, rules out anything but a regular file and hands the
 * descriptor and file size to Check. Check reads the ELF header, then the program headers, and
 * compares each loadable or dynamic segment with that size. The descriptor stays owned by
 * LoadableFileProblem, which closes it on both outcomes.
 */
#include "platform/loadable_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#else
#error "the machine of this build has no ELF machine code here"
#endif

// Reads exactly size bytes at offset; false when the file ends before.
bool ReadAt(int fd, std::uint64_t offset, void* out, std::size_t size) {
    auto* p = static_cast<char*>(out);
    while (size > 0) {
        // pread may deliver fewer bytes than asked, so the loop goes on from where the last read
        // stopped.
        const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
        if (n <= 0) return false;
        p += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Check(int fd, std::uint64_t size) {
    Elf64_Ehdr header;
    if (size < sizeof header || !ReadAt(fd, 0, &header, sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "is no shared library (no ELF header)";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_machine != kMachine)
        return "is built for another machine";
    if (header.e_type != ET_DYN) return "is no shared library (not a dynamic object)";
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0)
        return "is damaged: its program headers are unreadable";
    const std::uint64_t tableEnd = header.e_phoff + std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
    // The first test also covers an e_phoff so large that tableEnd wrapped round to a small
    // number.
    if (header.e_phoff > size || tableEnd > size)
        return "is cut short: its program headers end past the file";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!ReadAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)))
        return "is cut short: its program headers end past the file";
    for (const Elf64_Phdr& s : segments) {
        if (s.p_type != PT_LOAD && s.p_type != PT_DYNAMIC) continue;
        if (s.p_filesz > s.p_memsz && s.p_type == PT_LOAD)
            return "is damaged: a segment holds more than it maps";
        // Subtracting keeps the comparison from overflowing, as p_offset is at most size by then.
        // With size 1000, p_offset 900 and p_filesz 200, 200 exceeds the 100 left and the message
        // says byte 1100 of 1000.
        if (s.p_offset > size || s.p_filesz > size - s.p_offset)
            return "is cut short: a loadable segment ends at byte " +
                   std::to_string(s.p_offset + s.p_filesz) + " of " + std::to_string(size);
    }
    return {};
}

}  // namespace

std::string LoadableFileProblem(const std::string& nativePath) {
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; fstat then rejects it.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot be opened";
    struct stat st;
    std::string problem;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        problem = "is not a regular file";
    else
        problem = Check(fd, static_cast<std::uint64_t>(st.st_size));
    ::close(fd);
    return problem;
}

}  // namespace platform
