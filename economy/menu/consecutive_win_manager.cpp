/*
 * Shows the win streak on two progress bars, a small one on the icon and a larger one, and opens
 * and closes the message box that goes with them. InitializeBar reads the streak from the saved
 * record and redraws both bars; it runs at the start and on each page change of the menu swiper,
 * so the numbers are not live between those moments.
 */
#include "economy/menu/consecutive_win_manager.h"

#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/menu/menu_panel_swiper.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ConsecutiveWinManager::Describe(Type<ConsecutiveWinManager>& type) {
    type.Field("IconProgressBarStatusText", &ConsecutiveWinManager::IconProgressBarStatusText)
        .Field("IconProgressBar", &ConsecutiveWinManager::IconProgressBar)
        .Field("ProgressBarStatusText", &ConsecutiveWinManager::ProgressBarStatusText)
        .Field("ProgressBar", &ConsecutiveWinManager::ProgressBar)
        .Field("TotalMatches", &ConsecutiveWinManager::TotalMatches)
        .Field("ConsecutiveMessageIcon", &ConsecutiveWinManager::ConsecutiveMessageIcon)
        .Field("ConsecutiveMessageBox", &ConsecutiveWinManager::ConsecutiveMessageBox)
        .Operation("InitializeBar", &ConsecutiveWinManager::InitializeBar)
        .Operation("ConsecutiveIconPressed", &ConsecutiveWinManager::ConsecutiveIconPressed)
        .Operation("ConsecutiveCloseButtonPressed", &ConsecutiveWinManager::ConsecutiveCloseButtonPressed);
}

void ConsecutiveWinManager::OnStart() {
    ConsecutiveMessageBox->SetActive(false);
    InitializeBar();
    MenuPanelSwiper::Instance->OnPageChange.Subscribe(this, [this](int) { InitializeBar(); });
    // The target is relative to the scale set in the scene, so the icon pulses between its own
    // size and 8 percent more, one second each way.
    const Vec2 grown = ConsecutiveMessageIcon->LocalScale() * 1.08f;
    Animate(*ConsecutiveMessageIcon).Scale(grown, 1).With(Ease::Linear).Looping(Loop::PingPong);
}

// A streak of 7 out of 10 gives the text 7 / 10 and a fill of 0.7. TotalMatches is the divisor and
// must be above zero.
void ConsecutiveWinManager::InitializeBar() {
    WonMatches = Record().ConsecutiveLevelWinsCount();
    TargetAmount = static_cast<float>(WonMatches) / static_cast<float>(TotalMatches);
    ProgressBarStatusText->SetText(fmt::format("{} / {}", WonMatches, TotalMatches));
    IconProgressBarStatusText->SetText(fmt::format("{}/{}", WonMatches, TotalMatches));
    // Only the fill is clamped: 12 wins out of 10 fill the bar completely, while the text reads 12
    // / 10 and TargetAmount holds 1.2.
    ProgressBar->fillAmount = IconProgressBar->fillAmount = Clamp01(TargetAmount);
}

void ConsecutiveWinManager::ConsecutiveIconPressed() {
    PlaySound(Sound::ButtonClick);
    ConsecutiveMessageBox->SetActive(true);
    PlaySound(Sound::SlideSwoosh);
}

void ConsecutiveWinManager::ConsecutiveCloseButtonPressed() {
    PlaySound(Sound::ButtonClick);
    ConsecutiveMessageBox->SetActive(false);
}

}  // namespace Corvella::Scripts
