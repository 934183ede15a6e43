/*
 * Hands an address to the system through SDL; a failure is only logged as a warning, so the caller
 * carries on either way.
 */
#include <SDL.h>

#include "platform/desktop/services.h"
#include "platform/log.h"

namespace platform {
namespace {

class SystemUrlOpener : public UrlOpener {
    void Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
};

}  // namespace

std::unique_ptr<UrlOpener> MakeUrlOpener() { return std::make_unique<SystemUrlOpener>(); }

}  // namespace platform
