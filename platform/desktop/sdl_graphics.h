/*
 * Draws through an SDL renderer that the object owns and that is tied to the window given to the
 * constructor, so the window has to outlive this object. A frame runs from BeginFrame through any
 * number of Draw calls to Present, which puts the result on the window. SetTarget and SetClip
 * change where the draws between them land.
 */
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace platform {

/// The largest rectangle of the shape of `screen` that fits in the middle of `output`.
PixelRect Letterbox(PixelSize screen, PixelSize output);

class SdlGraphics : public Graphics {
public:
    SdlGraphics(SDL_Window* window, PixelSize screenSize, bool vsync);

    PixelSize BeginFrame() override;
    void Present() override { SDL_RenderPresent(renderer_.get()); }
    void Finish() override;
    Bitmap ReadPixels() override;
    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;
    std::unique_ptr<Texture> CreateTarget(PixelSize size) override;
    void SetTarget(Texture* target) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) override;

private:
    void Clear(Uint8 alpha);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    PixelSize screenSize_;
};

}  // namespace platform
