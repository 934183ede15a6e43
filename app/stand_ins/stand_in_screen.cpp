#include "app/stand_ins/stand_in_screen.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void StandInScreen::Describe(Type<StandInScreen>& type) {
    type.Field("detail", &StandInScreen::detail)
        .Field("progress", &StandInScreen::progress)
        .Field("duration", &StandInScreen::duration)
        .Operation("Close", &StandInScreen::Close);
}

void StandInScreen::Close(bool accepted) {
    // The callback is emptied before it is called, so a second Close reports nothing. If Back is
    // pressed as the time runs out, the answer stays false.
    if (onClosed) std::exchange(onClosed, nullptr)(accepted);
    object().Destroy();
}

void StandInScreen::OnUpdate() {
    if (Input::KeyWentDown(Key::Back)) Close(false);
    if (duration <= 0) return;
    // Unscaled time keeps the bar moving when the game's time is slowed or stopped. After 2 of 5
    // seconds the bar is at 0.4.
    shownFor_ += Time::UnscaledDelta();
    progress->fillAmount = Clamp01(shownFor_ / duration);
    if (shownFor_ >= duration) Close(true);
}

}  // namespace Corvella::Scripts
