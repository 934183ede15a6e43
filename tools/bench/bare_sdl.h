#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace Corvella::Scripts {

/// The yardstick: pictures drawn with SDL alone, in a window of its own.
class BareSdl {
public:
    struct Placement {
        std::string picture;
        SDL_FRect rect;
    };

    explicit BareSdl(const std::vector<Placement>& placements);
    ~BareSdl();

    /// Returns when the last pixel is done.
    void DrawFrame();

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> copies_;
};

}  // namespace Corvella::Scripts
