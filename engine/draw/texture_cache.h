#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/sprite.h"
#include "platform/graphics.h"

namespace engine {

/// Decodes pictures when they are first drawn and keeps their textures until they are released.
class TextureCache {
public:
    explicit TextureCache(platform::Graphics& graphics) : graphics_(graphics) {}

    /// The texture that suits drawing the picture this many pixels wide. Null when the file is damaged.
    platform::Texture* Find(const Sprite& sprite, float drawnWidth);

    void BeginFrame() { ++frame_; }
    /// Frees what this frame has not drawn.
    void ReleaseUnused();

private:
    struct Entry {
        Sprite sprite;
        std::vector<std::unique_ptr<platform::Texture>> levels;  ///< Each half the size of the one before.
        float width = 0;
        std::uint64_t lastFrame = 0;
    };

    void Load(Entry& entry);

    platform::Graphics& graphics_;
    std::unordered_map<const Picture*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
