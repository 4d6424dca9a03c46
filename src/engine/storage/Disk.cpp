/*
 * Forwards each call to the system, so that results and errno reach the caller unchanged.
 */
#include "engine/storage/Disk.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

int Disk::Open(const char* path, int flags) {
    // Close-on-exec keeps the descriptor out of programs that this process starts. The mode, read
    // and write for the owner alone, counts only when the call creates the file.
    return ::open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

long Disk::Write(int file, const char* bytes, std::size_t count) {
    return ::write(file, bytes, count);
}

int Disk::Sync(int file) {
    return ::fsync(file);
}

int Disk::Link(const char* from, const char* to) {
    return ::link(from, to);
}

int Disk::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int Disk::Unlink(const char* path) {
    return ::unlink(path);
}

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

} // namespace engine
