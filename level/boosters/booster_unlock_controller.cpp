/*
 * Announces the booster that opens at the player's current level and hands over its gift. OnStart
 * looks the level up in a fixed table, fills the popup and has the gift promised; Hide then pays
 * out that promise, whichever way the popup is closed.
 */
#include "level/boosters/booster_unlock_controller.h"

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "economy/global_manager.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

namespace {

// These levels choose what the popup presents. The lock on a BoostButton reads openLevel from
// BoostSettings instead, so changing one does not move the other.
struct Unlock {
    int level;
    BoostType type;
    CURRENCY_TYPE gift;
};

constexpr int kGiftCount = 2;

/// In the order of `BoosterImages`.
constexpr std::array<Unlock, 4> kUnlocks{{
    {10, BoostType::Hammer, CURRENCY_TYPE::B_HAMMER},
    {14, BoostType::Torpedo, CURRENCY_TYPE::B_TORPEDO},
    {17, BoostType::Pot, CURRENCY_TYPE::B_POT},
    {19, BoostType::Random, CURRENCY_TYPE::B_RANDOM},
}};

}  // namespace

void BoosterUnlockController::Describe(Type<BoosterUnlockController>& type) {
    type.Extends<Popup>()
        .Field("BoosterImages", &BoosterUnlockController::BoosterImages)
        .Field("BonusTitleText", &BoosterUnlockController::BonusTitleText)
        .Field("BonusDescriptionText", &BoosterUnlockController::BonusDescriptionText)
        .Operation("OkButtonClicked", &BoosterUnlockController::OkButtonClicked);
}

void BoosterUnlockController::OnStart() {
    PlaySound(Sound::BoosterUnlocked);
    const auto unlock = std::ranges::find(kUnlocks, Record().MatchLevelNum(), &Unlock::level);
    // Only an exact level matches. For any other, the texts and pictures stay as they were and
    // gift_ stays empty, so Hide gives nothing.
    if (unlock == kUnlocks.end()) return;

    BonusTitleText->SetText(GlobalManager::Instance->GetBoostTitleString(unlock->type));
    BonusDescriptionText->SetText(GlobalManager::Instance->GetBoostDescriptionString(unlock->type));
    // The place in the table is the picture's index: level 17 is the third row and shows
    // BoosterImages[2].
    BoosterImages[unlock - kUnlocks.begin()]->SetActive(true);
    PlayerProgressData::InOneWrite([&] {
        gift_ = RewardManager::Instance->Promise({{unlock->gift, kGiftCount}}).front();
        Prefs().SetInt(Pref::kBonusUnlockLastLevel, unlock->level);
    });
}

void BoosterUnlockController::Hide() {
    // The exchange empties gift_ as it is handed on, so hiding twice does not give the gift twice.
    if (gift_) RewardManager::Instance->SpawnCopies(std::exchange(gift_, nullptr));
    Popup::Hide();
}

}  // namespace Corvella::Scripts
