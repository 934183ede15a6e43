#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in rows from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    static Bitmap Blank(PixelSize size) { return {size, std::vector<Pixel>(std::size_t(size.width) * size.height)}; }
};

/// No picture from any source may be wider or taller than this.
inline constexpr int kMaxPictureSide = 4096;

/// The size in the header of a PNG or JPEG file, without decoding it.
std::optional<PixelSize> ProbePicture(std::string_view bytes);

/// Decodes a PNG or JPEG file to straight alpha. Throws when it is neither, is damaged or is too large.
Bitmap DecodePicture(std::string_view bytes);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace platform
