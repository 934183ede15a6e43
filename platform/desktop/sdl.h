#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/desktop/owned.h"

namespace platform::sdl {

/// Throws "Cannot `action`", with SDL's reason, unless `succeeded`.
inline void Require(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

template <auto Release, class T>
Owned<T, Release> Own(T* object, std::string_view action) {
    Require(object != nullptr, action);
    return Owned<T, Release>(object);
}

/// The layout of a `Pixel`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) { return bitmap.size.width * static_cast<int>(sizeof(Pixel)); }

/// Takes over a surface of any format; null is a failure of `action`.
Bitmap ToBitmap(SDL_Surface* surface, std::string_view action);

}  // namespace platform::sdl
