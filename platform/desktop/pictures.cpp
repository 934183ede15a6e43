/*
 * Turns PNG or JPEG bytes into a Bitmap, and a Bitmap into PNG bytes. Both ways lead through SDL
 * surfaces, whose owners free them even when a step throws.
 */
#include <SDL_image.h>

#include "platform/bitmap.h"
#include "platform/desktop/sdl.h"

namespace platform {

Bitmap sdl::ToBitmap(SDL_Surface* surface, std::string_view action) {
    auto source = Own<SDL_FreeSurface>(surface, action);
    if (source->format->format != kPixelFormat) {
        // The converted surface is made before the assignment frees the old one, from which it is
        // read.
        source = Own<SDL_FreeSurface>(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0), action);
    }
    Bitmap bitmap = Bitmap::Blank({source->w, source->h});
    // SDL may pad the rows of a surface, so each side is walked by its own pitch.
    SDL_ConvertPixels(source->w, source->h, kPixelFormat, source->pixels, source->pitch, kPixelFormat,
                      bitmap.pixels.data(), PitchOf(bitmap));
    return bitmap;
}

Bitmap DecodePicture(std::string_view bytes) {
    const std::optional<PixelSize> size = ProbePicture(bytes);
    if (!size) throw std::runtime_error("Not a PNG or JPEG picture");
    // Checked on the probed size, before decoding would make room for the pixels.
    if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
        throw std::runtime_error(fmt::format("A picture of {} x {} is too large", size->width, size->height));
    }
    const auto stream = sdl::Own<SDL_RWclose>(SDL_RWFromConstMem(bytes.data(), bytes.size()), "read a picture");
    if (IMG_isPNG(stream.get())) return sdl::ToBitmap(IMG_LoadPNG_RW(stream.get()), "decode a PNG picture");

    // The decoder would fill the missing part with grey.
    const std::size_t lastScan = bytes.rfind("\xFF\xDA");
    // Searching from the last scan keeps the end marker of an embedded thumbnail from passing for
    // the picture's own. Without any scan lastScan is npos, and the search fails as well.
    if (bytes.find("\xFF\xD9", lastScan) == bytes.npos) throw std::runtime_error("A JPEG picture is cut short");
    return sdl::ToBitmap(IMG_LoadJPG_RW(stream.get()), "decode a JPEG picture");
}

std::string EncodePng(const Bitmap& bitmap) {
    constexpr std::string_view kAction = "encode a picture";
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it.
    const auto surface = sdl::Own<SDL_FreeSurface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.width,
                                           bitmap.size.height, 32, sdl::PitchOf(bitmap), sdl::kPixelFormat),
        kAction);
    std::string bytes(bitmap.pixels.size() * 6 + 1024, '\0');  // More than even noise needs.
    const auto stream = sdl::Own<SDL_RWclose>(SDL_RWFromMem(bytes.data(), bytes.size()), kAction);
    sdl::Require(IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0, kAction);
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace platform
