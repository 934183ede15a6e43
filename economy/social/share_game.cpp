/*
 * Shares a picture with a text and pays coins for the first share. The click starts a routine that
 * writes the picture to a file and opens the share sheet. Losing focus after that click sets the
 * reward up, and regaining it pays. Flags carry this state from the click through the focus
 * changes, while the share count in the player's record tells whether the reward is still due.
 */
#include "economy/social/share_game.h"

#include <utility>

#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/service_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/rewards/reward_item_data_model.h"
#include "economy/rewards/reward_manager.h"
#include "engine/application.h"
#include "engine/data/resources.h"
#include "engine/data/type.h"
#include "engine/draw/sprite.h"
#include "platform/files.h"
#include "platform/share_sheet.h"

namespace Corvella::Scripts {
namespace {

constexpr int kFirstShareCoins = 50;
constexpr char kShareFile[] = "ShareImage.png";
constexpr char kMessenger[] = "com.whatsapp";

// The reward is paid once because the count is set to 1 along with the coins.
bool IsFirstShare() { return Record().GameShareCount() <= 0; }

}  // namespace

void ShareGame::Describe(Type<ShareGame>& type) {
    type.Extends<Popup>()
        .Field("FirstShareObj", &ShareGame::FirstShareObj)
        .Field("SecondShareObj", &ShareGame::SecondShareObj)
        .Operation("ShareButtonClicked", &ShareGame::ShareButtonClicked)
        .Operation("CloseButtonClicked", &ShareGame::CloseButtonClicked);
}

void ShareGame::OnEnable() {
    isSharedGame = false;
    FirstShareObj->SetActive(IsFirstShare());
    SecondShareObj->SetActive(!IsFirstShare());
    AnalyticsManager::LogShareAction("OPEN");
}

void ShareGame::ShareButtonClicked() {
    SoundBase::Instance->StopPlayingSound();
    PlaySound(Sound::ButtonClick);
    // Set before the routine starts, so that the loss of focus caused by the share sheet already
    // finds it.
    isShareButtonPressed = true;
    StartRoutine(ShareGameOnSocial());
    AnalyticsManager::LogShareAction("SHARED");
}

Routine ShareGame::ShareGameOnSocial() {
    co_await EndOfFrame();
    const Sprite picture = Resources::Picture("IMAGES/ShareImage");
    co_await EndOfFrame();
    // The share sheet takes a file's path, not the picture's bytes, so the file must be written
    // before the item is handed over.
    Services().files->Write(kShareFile, picture->bytes());

    platform::ShareSheet::Item item{
        .file = Services().files->PathOf(kShareFile),
        .text = fmt::format("Hey! I am loving HOLLIVAR game. You should also give a try. {} ",
                            ServiceSettings::Load().storeUrl),
    };
    // If the messenger is installed, the item names it as the target. Otherwise no application is
    // set and a subject is added.
    if (Services().shareSheet->HasApplication(kMessenger)) {
        item.application = kMessenger;
    } else {
        item.subject = "HOLLIVAR HOME";
    }
    Services().shareSheet->Share(item);
}

void ShareGame::OnFocus(bool focused) {
    // Losing focus after the click is taken as the sign that the share sheet has opened.
    if (!focused && isShareButtonPressed && IsFirstShare()) isApplicableToGiveReward = true;
    // `focused` is tested first, so losing focus leaves the flag up for the return. On the return,
    // `std::exchange` takes it down, and one trip away pays at most once.
    if (focused && std::exchange(isApplicableToGiveReward, false)) {
        GiveShareRewardIfAny();
    } else {
        CloseButtonClicked();
    }
    isSharedGame = true;
}

void ShareGame::GiveShareRewardIfAny() {
    if (IsFirstShare()) {
        // The coins and the count are grouped in one write. Saved apart, a stop in between could
        // keep the coins but not the count, and the reward would be paid again.
        PlayerProgressData::InOneWrite([] {
            RewardManager::Instance->ShowRewardToPlayer({CURRENCY_TYPE::COINS, kFirstShareCoins});
            Record().SetGameShareCount(1);
        });
        AnalyticsManager::LogShareAction("REWARDED");
    }
    CloseButtonClicked();
}

void ShareGame::CloseButtonClicked() {
    StopVoiceCloseButtonWithClickSound();
    // `OnFocus` raises the flag only at its end. After a first click, the close on losing focus is
    // therefore without the voice, and the one on returning has it.
    if (isSharedGame) SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::THANKYOU);
}

void ShareGameIconController::Describe(Type<ShareGameIconController>& type) {
    type.Operation("ShareButtonClicked", &ShareGameIconController::ShareButtonClicked);
}

void ShareGameIconController::ShareButtonClicked() {
    PopupManager::Instance->ShareGame->Show();
    PlaySound(Sound::ButtonClick);
    AnalyticsManager::LogBreadCrumbMessage("MAP_SHAREBUTTON_CLICKED");
}

}  // namespace Corvella::Scripts
