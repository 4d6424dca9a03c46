#pragma once

#include <cstddef>

namespace engine {

/// The system calls that change files, each with its usual result and errno. Tests override them to make a disk fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int Open(const char* path, int flags);
    virtual long Write(int file, const char* bytes, std::size_t count);
    virtual int Sync(int file);
    virtual int Link(const char* from, const char* to);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);

    static Disk& Real();
};

} // namespace engine
