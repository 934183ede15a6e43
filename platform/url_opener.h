#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Hands addresses to the player's browser or mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens an `https:` or `mailto:` address, with spaces, control and non-ASCII bytes percent-encoded.
    /// Any other address is refused with a warning.
    void Open(std::string_view url);

private:
    virtual void Launch(const std::string& url) = 0;
};

}  // namespace platform
