/*
 * Turns pictures into textures on first use and picks a smaller copy when one is drawn small. Find
 * loads an entry once and marks it with the current frame; ReleaseUnused compares those marks, so
 * it belongs after the frame's drawing.
 */
#include "engine/draw/texture_cache.h"

#include "platform/log.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Pixel;

/// Filtering then never mixes in the colour of transparent pixels, which would show as a fringe.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&pixel](int channel) -> std::uint8_t { return (channel * pixel.a + 127) / 255; };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap Halved(const Bitmap& whole) {
    const auto [width, height] = whole.size;
    // Odd sides round up: 5 columns become 3, the last one averaged with itself.
    Bitmap half{{(width + 1) / 2, (height + 1) / 2}};
    half.pixels.reserve(half.size.width * half.size.height);
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = &whole.pixels[y * width];
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
                return (upper[x].*channel + upper[right].*channel + lower[x].*channel + lower[right].*channel + 2) / 4;
            };
            half.pixels.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return half;
}

}  // namespace

platform::Texture* TextureCache::Find(const Sprite& sprite, float drawnWidth) {
    // Linear filtering shimmers once it skips texels, which starts beyond two of them a pixel.
    constexpr float kMostTexelsPerPixel = 2.6f;

    // The key is the picture's address. The entry keeps its own Sprite, so the picture stays alive
    // and its address cannot pass to another one.
    Entry& entry = entries_[sprite.operator->()];
    if (!entry.sprite) {
        // Set before loading, so a picture that fails to decode is not tried again on each Find;
        // its empty levels give null.
        entry.sprite = sprite;
        Load(entry);
    }
    entry.lastFrame = frame_;
    if (entry.levels.empty()) return nullptr;

    // A texture 512 wide drawn at 100 pixels exceeds 260, so it takes level 1, whose 256 fits.
    std::size_t level = 0;
    while (level + 1 < entry.levels.size() && entry.width / (1 << level) > drawnWidth * kMostTexelsPerPixel) ++level;
    return entry.levels[level].get();
}

void TextureCache::Load(Entry& entry) {
    // Scenery is never drawn much smaller than it was baked.
    constexpr std::size_t kLargestWithLevels = 640 * 640;
    constexpr std::size_t kLevels = 3;
    try {
        Bitmap bitmap = platform::DecodePicture(entry.sprite->bytes());
        Premultiply(bitmap);
        entry.width = static_cast<float>(bitmap.size.width);
        entry.levels.push_back(graphics_.CreateTexture(bitmap));
        // The size test in effect concerns the full picture, since halves only shrink: 1024 by
        // 1024 keeps a single level, 512 by 512 gets three.
        while (bitmap.pixels.size() <= kLargestWithLevels && entry.levels.size() < kLevels) {
            bitmap = Halved(bitmap);
            entry.levels.push_back(graphics_.CreateTexture(bitmap));
        }
    } catch (const std::exception& failure) {
        platform::Log::Error("picture {}: {}", entry.sprite->name, failure.what());
    }
}

void TextureCache::ReleaseUnused() {
    // Failed entries go too when unused, so their next Find tries the file again.
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
}

}  // namespace engine
