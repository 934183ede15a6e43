#include "economy/wheel/bonus_spin.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/text/localization_service.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_wheel.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void BonusSpin::Describe(Type<BonusSpin>& type) {
    type.Extends<Popup>()
        .Field("wheel", &BonusSpin::wheel)
        .Field("coins", &BonusSpin::coins)
        .Field("boosts", &BonusSpin::boosts)
        .Field("velocity", &BonusSpin::velocity)
        .Field("angularDrag", &BonusSpin::angularDrag)
        .Field("stoptime", &BonusSpin::stoptime)
        .Field("priceButton", &BonusSpin::priceButton)
        .Field("spinPrice", &BonusSpin::spinPrice)
        .Field("buyPlayButton", &BonusSpin::buyPlayButton)
        .Field("closeButton", &BonusSpin::closeButton)
        .Field("OnSpin", &BonusSpin::OnSpin)
        .Operation("BuyStartSpin", &BonusSpin::BuyStartSpin);
}

void BonusSpin::OnEnable() {
    buyPlayButton->interactable = closeButton->interactable = true;
    spin = stopspin = false;
    const std::optional<int> price = Price();
    priceButton->SetText(price ? std::to_string(*price) : Translate("free"));
    coins->SetActive(price.has_value());
}

std::optional<int> BonusSpin::Price() const {
    const int index = std::min<int>(Prefs().GetInt(kSpinCountKey), std::ssize(spinPrice) - 1);
    return index < 1 ? std::nullopt : std::optional(spinPrice[index]);
}

void BonusSpin::BuyStartSpin() {
    const std::optional<int> price = Price();
    if (!price || GameManager::Instance->Purchasing(*price)) StartSpin();
}

void BonusSpin::StartSpin() {
    if (!spin && !stopspin) StartRoutine(Spin());
}

void BonusSpin::Hide() {
    if (!spin && !stopspin) Popup::Hide();
}

Routine BonusSpin::Spin() {
    buyPlayButton->interactable = closeButton->interactable = false;
    Prefs().SetInt(kSpinCountKey, Prefs().GetInt(kSpinCountKey) + 1);
    Prefs().SetInt(kUnpaidKey, 1);
    Prefs().Save();

    spin = true;
    co_await Seconds(stoptime + Random::Range(0.f, 2.f));
    spin = false;
    stopspin = true;
    co_await NextFrame();
    co_await NextFrame();
    co_await Seconds(3);
    stopspin = false;
    angularVelocity_ = 0;

    Pay(Winner());
    ShowPrize(Winner());
    OnSpin();
    Hide();
}

void BonusSpin::OnFixedUpdate() {
    if (spin) {
        angularVelocity_ = velocity;
    } else {
        const float dragged = angularVelocity_ / (1 + angularDrag * Time::kFixedStep);
        angularVelocity_ = std::min(dragged + Time::kFixedStep, 0.f);
    }
}

void BonusSpin::OnUpdate() { wheel->SetLocalRotation(wheel->LocalRotation() + angularVelocity_ * Time::Delta()); }

const RewardWheel& BonusSpin::Winner() const {
    return *std::ranges::max(boosts, {}, [](const Ref<RewardWheel>& segment) {
        const Vec2 position = segment->object().Position();
        return std::pair(position.y, position.x);
    });
}

void BonusSpin::Pay(const RewardWheel& prize) {
    if (prize.type == BoostType::None) {
        HudController::Instance->Coins->IncrementValue(prize.count);
    } else {
        PlayerProgressData::SaveBoosterValueInPlayerProgress(NameOf(prize.type), prize.count, true);
    }
    Prefs().DeleteKey(kUnpaidKey);
    Prefs().Save();
}

void BonusSpin::ShowPrize(const RewardWheel& prize) {
    const auto showMainMenu = [] { PopupManager::Instance->mainMenu->Show(); };
    PopupManager::Instance->rewardPopup->Show(false, showMainMenu).As<RewardPopup>()->SetReward(prize);
}

}  // namespace Corvella::Scripts
