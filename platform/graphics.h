#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace platform {

/// A corner of a triangle, in output pixels from the top left. The colour has its alpha multiplied in.
struct Vertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the pixels under `bitmap` placed at (x, y).
    virtual void Update(int x, int y, const Bitmap& bitmap) = 0;
};

enum class Blend { Replace, Premultiplied };

/// Draws triangles with linear filtering. Textures hold premultiplied alpha and must not outlive it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Starts a black frame and returns the size in pixels of the part of the output that shows the game.
    virtual PixelSize BeginFrame() = 0;
    virtual void Present() = 0;
    /// Returns when everything drawn so far is really done, as a measurement needs.
    virtual void Finish() = 0;
    /// The frame drawn so far.
    virtual Bitmap ReadPixels() = 0;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;
    virtual std::unique_ptr<Texture> CreateTarget(PixelSize size) = 0;
    /// Draws into a target, which is cleared first, or with null into the frame again. Drops the clip.
    virtual void SetTarget(Texture* target) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Blend blend) = 0;
};

}  // namespace platform
