/*
 * Sets the opacity of a black image by mode.
 */
#include "level/hud/background_blackout_handler.h"

#include "engine/data/type.h"
#include "engine/ui/image.h"

namespace Corvella::Scripts {

void BackgroundBlackoutHandler::Describe(Type<BackgroundBlackoutHandler>& type) {
    type.Field("BgBlackObj", &BackgroundBlackoutHandler::BgBlackObj)
        .Operation("SetBlackOut", &BackgroundBlackoutHandler::SetBlackOut);
}

void BackgroundBlackoutHandler::SetBlackOut(BLACKOUT mode) {
    // NONE keeps the current shade as it is. To clear it, pass NORMAL, which sets the alpha to 0.
    if (mode == BLACKOUT::NONE) return;
    BgBlackObj->color = kBlack.WithAlpha(mode == BLACKOUT::BOOSTER_USE ? 200.f / 255 : 0);
}

}  // namespace Corvella::Scripts
