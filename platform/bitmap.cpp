#include "platform/bitmap.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using namespace std::string_view_literals;

int BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

std::optional<PixelSize> ProbePng(std::string_view bytes) {
    if (bytes.size() < 24) return std::nullopt;
    return PixelSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header. Anything a decoder might step over differently ends the walk, so that
/// a file cannot show one size here and another there.
std::optional<PixelSize> ProbeJpeg(std::string_view bytes) {
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const int marker = BigEndian(bytes, at, 2);
        const bool frame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (frame) return PixelSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        const bool tableOrNote = marker == 0xFFC4 || (marker >= 0xFFDB && marker <= 0xFFFE);
        if (!tableOrNote) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> ProbePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return ProbePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return ProbeJpeg(bytes);
    return std::nullopt;
}

}  // namespace platform
