/*
 * Loads every picture up front and then repeats one list of texture copies per frame, so that a
 * frame costs SDL's own work and little else. The constructor turns the placements into copies_ in
 * their given order, and DrawFrame draws them in that order, so later ones cover earlier ones.
 */
#include "tools/bench/bare_sdl.h"

#include <SDL_image.h>

#include <map>
#include <stdexcept>

#include "platform/desktop/install_paths.h"

namespace Corvella::Scripts {

BareSdl::BareSdl(const std::vector<Placement>& placements) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_ = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);

    std::map<std::string, SDL_Texture*> textures;
    for (const auto& [picture, rect] : placements) {
        const std::string file = platform::InstallPaths::BakedContent() + "/Pictures/" + picture + ".png";
        // The reference into the map starts as null for a new picture and is filled by the load,
        // so a repeated picture shares one texture.
        SDL_Texture*& texture = textures[picture];
        if (!texture) texture = IMG_LoadTexture(renderer_, file.c_str());
        if (!texture) throw std::runtime_error(SDL_GetError());
        copies_.emplace_back(texture, rect);
    }
}

BareSdl::~BareSdl() {
    // Destroying the renderer also frees its textures, so copies_ needs no cleanup. It goes before
    // the window it draws to.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareSdl::DrawFrame() {
    SDL_RenderClear(renderer_);
    for (const auto& [texture, rect] : copies_) SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL carry out its queued copies and wait for the result; without
    // it the frame could return with work still pending.
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace Corvella::Scripts
