#pragma once

#include <string>
#include <string_view>

namespace platform {

/// An open file. Failures throw a `std::system_error` that names it.
class Descriptor {
public:
    /// `flags` are those of open(2).
    Descriptor(std::string path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    std::string ReadToEnd();
    void Write(std::string_view bytes);
    void Flush();
    /// False when someone else holds the lock.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::string path_;
    int handle_;
};

}  // namespace platform
