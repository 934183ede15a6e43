/*
 * Turns purchases into currency and boosters, passes finished reward videos on, and records which
 * scene came before the current one. A delivery closes the popup it came from, looks the product
 * up in the tables below, grants it inside one PlayerProgressData::InOneWrite and ends with
 * thanks. Grant works through the counters of HudController, so a HUD must exist when a purchase
 * arrives. Scene names live in the preferences and are updated when the active scene changes while
 * the component is enabled.
 */
#include "economy/global_manager.h"

#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/settings/game_settings.h"
#include "core/singleton.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "core/utils/linq_utils.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

namespace {

// Card n is row n - 1, holding coins, hearts and boosters by kind, with zeros for what a row
// leaves out. Card 2 gives 500 coins, 3 hearts and two of each of the first four kinds; card 8
// gives 500 coins alone.
constexpr std::array<ShopGoods, 12> kCards{{
    {100, 3, {1, 1, 1}},
    {500, 3, {2, 2, 2, 2}},
    {1100, 3, {3, 3, 2, 2, 1, 1}},
    {2300, 3, {5, 5, 5, 2, 2, 2, 2}},
    {4750, 3, {6, 6, 6, 4, 4, 4, 4}},
    {10000, 5, {12, 12, 12, 10, 10, 10, 10}},
    {100},
    {500},
    {1100},
    {2300},
    {4750},
    {10000},
}};
constexpr ShopGoods kStarterOffer{500, 1, {1, 1, 1}};

struct BoostTextKeys {
    const char* title;
    const char* description;
};

/// By `BoostType`.
constexpr std::array<BoostTextKeys, 7> kBoostTexts{{
    {"rocket", "removesarowofpieces"},
    {"bomb", "removes9pieceson"},
    {"rainbow", "removespieces"},
    {"hammer", "removesoneselected"},
    {"torpedo", "removesarowofitems"},
    {"brush", "removesacolumnofpieces"},
    {"shuffle", "shufflesallcoloredpieces"},
}};

// The member pointer picks title or description. A type past the table, or a negative one, which
// becomes a huge index, falls back to its untranslated enum name.
std::string BoostText(BoostType type, const char* BoostTextKeys::*key) {
    const auto index = static_cast<std::size_t>(type);
    return index < kBoostTexts.size() ? Translate(kBoostTexts[index].*key) : std::string(NameOf(type));
}

void RememberScene() {
    const std::string current = Prefs().GetString(Pref::kCurrentSceneLoaded);
    // A reload of the same scene must stop here, or the last scene would become the current one.
    if (current == Scenes::Active()) return;
    Prefs().SetString(Pref::kLastSceneLoaded, current);
    Prefs().SetString(Pref::kCurrentSceneLoaded, Scenes::Active());
}

void Grant(const ShopGoods& goods) {
    HudController::Instance->Coins->IncrementValue(goods.coins);
    HudController::Instance->Hearts->IncrementValue(goods.hearts);
    for (std::size_t kind = 0; kind < goods.boosters.size(); ++kind) {
        PlayerProgressData::SaveBoosterValueInPlayerProgress(NameOf(static_cast<BoostType>(kind)), goods.boosters[kind],
                                                             true);
    }
}

// The reference is emptied before Hide runs, so code reached from Hide no longer finds the popup;
// an empty reference is left alone.
void HideAndForget(Ref<Popup>& popup) {
    if (Popup* open = std::exchange(popup, nullptr)) open->Hide();
}

void ThankTheBuyer(float applauseVolume) {
    PopupManager::Instance->PurchaseSuccessful->Show();
    PlaySound(Sound::Clapping, applauseVolume);
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::THANKYOU);
}

}  // namespace

ShopGoods ShopGoods::OfCard(int cardId) { return LinqUtils::ElementAtOrDefault(kCards, cardId - 1); }

// Offers other than the starter pack hold zeros.
ShopGoods ShopGoods::OfOffer(OFFER_PACKS offer) { return offer == OFFER_PACKS::STARTER ? kStarterOffer : ShopGoods{}; }

void GlobalManager::OnCreate() { ClaimLastingInstance(Instance, *this); }

// The subscription is filed under this object although the handler is a free function, which lets
// OnDisable remove it.
void GlobalManager::OnEnable() { Scenes::OnActiveChanged().Subscribe(this, RememberScene); }

void GlobalManager::OnDisable() { Scenes::OnActiveChanged().Unsubscribe(this); }

std::string GlobalManager::GetlastSceneLoaded() const { return Prefs().GetString(Pref::kLastSceneLoaded); }

bool GlobalManager::isMatch3ContentMaxReached() const {
    // The last level itself still counts as content: with a maximum of 50, level 50 gives false
    // and 51 gives true.
    return Record().MatchLevelNum() > GameSettings::Load().MatchLevelMax;
}

std::string GlobalManager::GetBoostTitleString(BoostType type) const { return BoostText(type, &BoostTextKeys::title); }

std::string GlobalManager::GetBoostDescriptionString(BoostType type) const {
    return BoostText(type, &BoostTextKeys::description);
}

// Pays its five coins here, unlike the other three video methods, which leave the reward to
// subscribers of the event.
void GlobalManager::MapFreeWatchVideoRedeemReward() {
    RewardManager::Instance->ShowCollectionReward({{CURRENCY_TYPE::COINS, 5}});
    AnalyticsManager::LogWatchVideoLocationDensity(GameManager::InMapScene() ? "FREE_REWARD_HUD_MAP"
                                                                             : "FREE_REWARD_HUD_MATCH3");
}

void GlobalManager::ResultScreenWatchVideoRedeemReward() {
    Log::Info("Global Manager ResultScreenWatchVideoRedeemReward $$$$$$$$$$$ ");
    AnalyticsManager::LogWatchVideoLocationDensity("RESULT_SCREEN");
    OnRewardedWatchViewRewardEvent(RewardedVideoPlacement::RESULTSCREEN);
}

void GlobalManager::BuyMovesWatchVideoRedeemReward() {
    constexpr std::string_view kLine = "Global Manager BuyMovesWatchVideoRedeemReward";
    Log::Info("{}", kLine);
    AnalyticsManager::LogWatchVideoLocationDensity("BUY_MOVE");
    Log::Info("{} 222", kLine);
    OnRewardedWatchViewRewardEvent(RewardedVideoPlacement::BUYMOVE);
    Log::Info("{} 1111", kLine);
}

void GlobalManager::BuyLivesWatchVideoRedeemReward() {
    AnalyticsManager::LogWatchVideoLocationDensity("LIVES");
    OnRewardedWatchViewRewardEvent(RewardedVideoPlacement::LIVES);
}

void GlobalManager::DeliverPurchasedShopItems(int CardID_) {
    AnalyticsManager::RegisterIAPoperationStatus(2);
    HideAndForget(ShopPopupRef);
    PlayerProgressData::InOneWrite([&] { Grant(ShopGoods::OfCard(CardID_)); });
    ThankTheBuyer(0.6f);
}

void GlobalManager::DeliverOfferPackItems(OFFER_PACKS Offer_) {
    HideAndForget(OfferPopupRef);
    PlayerProgressData::InOneWrite([&] {
        Grant(ShopGoods::OfOffer(Offer_));
        // The flag goes into the same write as the goods.
        if (Offer_ == OFFER_PACKS::STARTER) Record().SetIsStarterPackPurchased(1);
    });
    ThankTheBuyer(0.5f);
}

}  // namespace Corvella::Scripts
