/*
 * Draws batches of triangles through an SDL renderer, into the window or into a texture.
 * BeginFrame must come first in a frame: it returns to the window, fits the viewport to it and
 * clears it. SetTarget and SetClip then change the state that later Draw calls obey. Failures to
 * create, fill, draw or read back throw with SDL's reason.
 */
#include "platform/desktop/sdl_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

// Draw passes Vertex arrays to SDL as SDL_Vertex without copying, so the two layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access)
        : texture_(sdl::Own<SDL_DestroyTexture>(
              SDL_CreateTexture(renderer, sdl::kPixelFormat, access, size.width, size.height), "create a texture")) {
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void Update(int x, int y, const Bitmap& bitmap) override {
        if (bitmap.pixels.empty()) return;
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        const int status = SDL_UpdateTexture(texture_.get(), &area, bitmap.pixels.data(), sdl::PitchOf(bitmap));
        sdl::Require(status == 0, "fill a texture");
    }

    // The cast relies on every Texture passed in having been made by this renderer's class. Null
    // passes through, meaning the window to SetTarget and plain colour to Draw.
    static SDL_Texture* Of(Texture* texture) {
        return texture ? static_cast<SdlTexture*>(texture)->texture_.get() : nullptr;
    }

private:
    // SDL frees a renderer's textures along with it, so a texture must be destroyed before the
    // SdlGraphics that made it.
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

SDL_BlendMode ModeOf(Blend blend) {
    // Adds the source colour as it is and keeps 1 - alpha of what lies below. White at half alpha
    // is stored as 0.5, and over a 0.4 grey gives 0.5 + 0.4 * 0.5 = 0.7.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blend == Blend::Premultiplied ? premultiplied : SDL_BLENDMODE_NONE;
}

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

std::vector<Vertex> ClampedToTexture(std::span<const Vertex> vertices) {
    std::vector<Vertex> clamped(vertices.begin(), vertices.end());
    for (Vertex& vertex : clamped) {
        vertex.u = std::clamp(vertex.u, 0.f, 1.f);
        vertex.v = std::clamp(vertex.v, 0.f, 1.f);
    }
    return clamped;
}

}  // namespace

// The largest centred rectangle with the screen's proportions. For a 720 x 1280 screen in 1920 x
// 1080 the scale is min(2.67, 0.84375), so the view is 608 x 1080 at x = (1920 - 608) / 2 = 656.
// Sides are at least 1, which keeps InputTranslator from dividing by zero.
PixelRect Letterbox(PixelSize screen, PixelSize output) {
    const double scale = std::min(1.0 * output.width / screen.width, 1.0 * output.height / screen.height);
    const int width = std::max<int>(1, std::lround(screen.width * scale));
    const int height = std::max<int>(1, std::lround(screen.height * scale));
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

// SDL's own software renderer cannot blend premultiplied alpha, so OpenGL is required; Mesa has it without a GPU.
SdlGraphics::SdlGraphics(SDL_Window* window, PixelSize screenSize, bool vsync)
    : renderer_(sdl::Own<SDL_DestroyRenderer>(
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)),
          "start OpenGL")),
      screenSize_(screenSize) {}

PixelSize SdlGraphics::BeginFrame() {
    // Comes first because the output size and the viewport below are those of the current target.
    SetTarget(nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    const SDL_Rect view = ToSdl(Letterbox(screenSize_, output));
    SDL_RenderSetViewport(renderer_.get(), &view);
    // SDL clears the whole target whatever the viewport, so the bars turn black as well.
    Clear(SDL_ALPHA_OPAQUE);
    return {view.w, view.h};
}

void SdlGraphics::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading back a pixel makes SDL submit its queued drawing and wait for the result; the pixel
    // itself is not used.
    SDL_RenderReadPixels(renderer_.get(), &corner, sdl::kPixelFormat, &pixel, sizeof pixel);
}

Bitmap SdlGraphics::ReadPixels() {
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_.get(), &view);
    Bitmap frame = Bitmap::Blank({view.w, view.h});
    sdl::Require(
        SDL_RenderReadPixels(renderer_.get(), &view, sdl::kPixelFormat, frame.pixels.data(), sdl::PitchOf(frame)) == 0,
        "read the frame");
    // Drawing without blending writes the source's own alpha into the frame, which would show as
    // holes in a saved picture.
    for (Pixel& pixel : frame.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return frame;
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<SdlTexture>(renderer_.get(), bitmap.size, SDL_TEXTUREACCESS_STATIC);
    texture->Update(0, 0, bitmap);
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::CreateTarget(PixelSize size) {
    // The contents are undefined until SetTarget clears them.
    return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
}

void SdlGraphics::SetTarget(Texture* target) {
    sdl::Require(SDL_SetRenderTarget(renderer_.get(), SdlTexture::Of(target)) == 0, "draw into a texture");
    SetClip(std::nullopt);
    // Only a texture is cleared here: returning to the window in mid-frame must keep what it
    // already shows.
    if (target) Clear(SDL_ALPHA_TRANSPARENT);
}

void SdlGraphics::SetClip(std::optional<PixelRect> clip) {
    SDL_Rect rect = ToSdl(clip.value_or(PixelRect{}));
    // This pixel lies just outside the viewport, so an empty clip hides everything, while no clip
    // at all hides nothing.
    if (SDL_RectEmpty(&rect)) rect = {-1, -1, 1, 1};  // SDL may take an empty clip for none.
    SDL_RenderSetClipRect(renderer_.get(), clip ? &rect : nullptr);
}

void SdlGraphics::Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) {
    if (indices.empty()) return;
    SDL_Texture* source = SdlTexture::Of(texture);
    // Without a texture, SDL takes the blend mode from the renderer instead.
    source ? SDL_SetTextureBlendMode(source, ModeOf(blend))
           : SDL_SetRenderDrawBlendMode(renderer_.get(), ModeOf(blend));
    // Called a second time, with a clamped copy, only if SDL refuses the first batch: a u of
    // 1.0000001 then becomes 1. A failure with another cause fails again and throws.
    const auto submit = [&](std::span<const Vertex> corners) {
        return SDL_RenderGeometry(renderer_.get(), source, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                                  corners.size(), indices.data(), indices.size()) == 0;
    };
    // SDL refuses a whole batch for one texture coordinate that rounding has put just outside 0 to 1.
    sdl::Require(submit(vertices) || submit(ClampedToTexture(vertices)), "draw");
}

void SdlGraphics::Clear(Uint8 alpha) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, alpha);
    SDL_RenderClear(renderer_.get());
}

}  // namespace platform
