/*
 * Percent-encodes an address byte by byte and launches it only if its scheme is allowed.
 */
#include "platform/url_opener.h"

#include "platform/log.h"

namespace platform {

void UrlOpener::Open(std::string_view url) {
    std::string encoded;
    for (const unsigned char byte : url) {
        // A space becomes %20. An existing percent sign is printable and passes through, so
        // encoded addresses are not encoded twice.
        const bool printable = byte > ' ' && byte <= '~';
        encoded += printable ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    if (encoded.starts_with("https:") || encoded.starts_with("mailto:")) {
        Launch(encoded);
    } else {
        Log::Warning("Refused to open \"{}\"", encoded);
    }
}

}  // namespace platform
