/*
 * Keeps track of which popups are open, places one shared fader among them and decides what the
 * back key does. Live popups are children of this object, and sibling order is their depth, so
 * `OpenPopups`, `LiveCopy` and the fader all work from the child list. `lastPopup` is a second
 * record, kept by name from the events of `Popup`; the back key uses it to choose between offering
 * to leave and closing the front popup. Overlays that are not popups report themselves separately
 * and hold the key back until a stored time.
 */
#include "core/popups/popup_manager.h"

#include <limits>
#include <ranges>

#include "core/flow/scene_loading_manager.h"
#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/time/server_time.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "home/map/map_input.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr float kFadeSeconds = 0.5f;

bool LevelIgnoresBackKey() {
    using enum GameState;
    constexpr GameState kBusy[]{Prepare, ShowIngameObjective, PreWin, Regen, SwitchTutorial, Tutorial, PrepareTutorial};
    // The scene test comes first, so the level manager is touched only in a gameplay scene.
    return GameManager::InGameplayScene() && std::ranges::count(kBusy, LevelManager::Instance->GetGameState()) > 0;
}

// A scene without a loading manager counts as not loading.
bool IsChangingScene() { return SceneLoadingManager::Instance && SceneLoadingManager::Instance->IsLoading(); }

}  // namespace

void PopupManager::Describe(Type<PopupManager>& type) {
    type.Field("win", &PopupManager::win)
        .Field("lose", &PopupManager::lose)
        .Field("coins_shop", &PopupManager::coins_shop)
        .Field("exit", &PopupManager::exit)
        .Field("info", &PopupManager::info)
        .Field("leadboard_menu", &PopupManager::leadboard_menu)
        .Field("life_shop", &PopupManager::life_shop)
        .Field("outOfMoves", &PopupManager::outOfMoves)
        .Field("play1", &PopupManager::play1)
        .Field("play2", &PopupManager::play2)
        .Field("playResultNext", &PopupManager::playResultNext)
        .Field("boostShop", &PopupManager::boostShop)
        .Field("rewardPopup", &PopupManager::rewardPopup)
        .Field("mainMenu", &PopupManager::mainMenu)
        .Field("preComplete", &PopupManager::preComplete)
        .Field("bonusSpin", &PopupManager::bonusSpin)
        .Field("dailyReward", &PopupManager::dailyReward)
        .Field("gamequit", &PopupManager::gamequit)
        .Field("morestars", &PopupManager::morestars)
        .Field("RateUs", &PopupManager::RateUs)
        .Field("ShareGame", &PopupManager::ShareGame)
        .Field("Settings", &PopupManager::Settings)
        .Field("ComingSoon", &PopupManager::ComingSoon)
        .Field("BoosterUnlock", &PopupManager::BoosterUnlock)
        .Field("LanguageSelection", &PopupManager::LanguageSelection)
        .Field("PurchaseSuccessful", &PopupManager::PurchaseSuccessful)
        .Field("ToastMessage", &PopupManager::ToastMessage)
        .Field("NewRoomsDownload", &PopupManager::NewRoomsDownload)
        .Field("StarterPack", &PopupManager::StarterPack)
        .Field("OneTimeOffer", &PopupManager::OneTimeOffer)
        .Field("OfferPack1", &PopupManager::OfferPack1)
        .Field("tutorial", &PopupManager::tutorial)
        .Field("noFade", &PopupManager::noFade)
        .Field("fader", &PopupManager::fader)
        .Field("unmask", &PopupManager::unmask)
        .Field("EscapePressInterval", &PopupManager::EscapePressInterval)
        .Operation("Show", &PopupManager::Show)
        .Operation("HideMask", &PopupManager::HideMask)
        .Operation("CheckMainMenu", &PopupManager::CheckMainMenu)
        .Operation("ShowDailyReward", &PopupManager::ShowDailyReward)
        .Operation("PrintList", &PopupManager::PrintList);
}

template <class T>
T PopupManager::GetAttribute(std::string_view name) const {
    return FieldOf<T>(*this, name);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line.
template Ref<Popup> PopupManager::GetAttribute(std::string_view) const;
template bool PopupManager::GetAttribute(std::string_view) const;

void PopupManager::OnEnable() {
    Popup::OnShowPopup.Subscribe(this, [this](const std::string& name) {
        // Erasing before appending keeps each name once and moves it to the end: with [a, b] open,
        // showing a again gives [b, a].
        std::erase(lastPopup, name);
        lastPopup.push_back(name);
    });
    Popup::OnHidePopup.Subscribe(this, [this](const std::string& name) { std::erase(lastPopup, name); });
}

void PopupManager::OnDisable() {
    Popup::OnShowPopup.Unsubscribe(this);
    Popup::OnHidePopup.Unsubscribe(this);
}

void PopupManager::OnStart() {
    if (GameManager::InGameplayScene()) DisableImageInUnmask();
}

void PopupManager::Show(const std::string& menuName) { GetAttribute<Ref<Popup>>(menuName)->Show(); }

Ref<Popup> PopupManager::LiveCopy(std::string_view name) const {
    // Searching from the last child finds the front copy first when several share a name.
    for (const auto& child : object().OwnedChildren() | std::views::reverse) {
        if (child->Name() == name) return child->Get<Popup>();
    }
    return nullptr;
}

std::vector<Ref<Popup>> PopupManager::OpenPopups() const {
    std::vector<Ref<Popup>> open;
    for (const auto& child : object().OwnedChildren()) {
        const Ref<Popup> popup = child->Get<Popup>();
        // The list keeps the order of the children, which is why callers may take its last entry
        // as the front popup.
        if (popup && child->IsActive() && !popup->IsHiding()) open.push_back(popup);
    }
    return open;
}

bool PopupManager::IsAnyPopupOpen() const { return !OpenPopups().empty(); }

void PopupManager::FadeIn(float FadeAmount) {
    if (noFade) return;
    fader->object().SetActive(true);
    Animate(*fader).Fade(FadeAmount, kFadeSeconds);
}

void PopupManager::FadeOut(std::function<void()> callback) {
    if (!noFade) Animate(*fader).Fade(0, kFadeSeconds).Then(std::move(callback));
}

void PopupManager::FadeInBehind(const Popup& popup) {
    // This is a copy of the child list, so moving siblings below does not disturb the loop.
    const std::vector<Ref<Object>> children = object().Children();
    const auto inFront = std::ranges::find(children, &popup.object(), &Ref<Object>::get);
    // The fader goes to the end, then the popup and all in front of it follow in their old order.
    // From [fader, A, B, C], dimming behind B gives [A, B, C, fader], then [A, C, fader, B], then
    // [A, fader, B, C].
    fader->object().SetAsLastSibling();
    for (const Ref<Object>& child : std::ranges::subrange(inFront, children.end())) {
        // A fader that was already in front of the popup is in this range too; moving it again
        // would put it back on top.
        if (child != &fader->object()) child->SetAsLastSibling();
    }
    FadeIn(popup.FadeAmount);
}

void PopupManager::ArrangeFader() {
    std::vector<Ref<Popup>> dimming = OpenPopups();
    // Popups without a fade are passed over, so the fader goes behind the frontmost one that wants
    // it, even if another stands before that one.
    std::erase_if(dimming, [](const Ref<Popup>& popup) { return popup->noFade; });
    dimming.empty() ? FadeOut() : FadeInBehind(*dimming.back());
}

void PopupManager::ReleaseTopHud() const {
    const auto showsHud = [](const Ref<Popup>& popup) { return popup->isShowTopHudInGameplay; };
    // With no popup open the test holds as well, and the coins leave the screen.
    if (std::ranges::none_of(OpenPopups(), showsHud)) HudController::Instance->TakeHudOutSideTheScreen();
}

void PopupManager::SetUnMask(const Rect& rect) {
    unmask->SetActive(true);
    unmask->SetLocalPosition(rect.min);
    unmask->SetSize(rect.Size());
}

void PopupManager::HideMask() { unmask->SetActive(false); }

void PopupManager::DisableImageInUnmask() { unmask->Get<Image>()->SetEnabled(false); }

void PopupManager::OutSidePopupOpened(const Component& overlay) {
    // Infinity is never reached, so the overlay holds the key until `OutSidePopupClosed`
    // overwrites its entry.
    holdsBackKeyUntil_[&overlay] = std::numeric_limits<double>::infinity();
}

void PopupManager::OutSidePopupClosed(const Component& overlay, float secondsAfter) {
    // Closing at time 100 with 0.5 seconds frees the key at 100.5.
    holdsBackKeyUntil_[&overlay] = Time::Now() + secondsAfter;
}

bool PopupManager::isOutSidePopupOpened() const {
    // Entries stay in the map after their time and simply count as reached. An empty map holds
    // nothing back.
    return !std::ranges::all_of(std::views::values(holdsBackKeyUntil_), Time::HasReached);
}

void PopupManager::OnUpdate() {
    if (!isAllowedToPressEscape) {
        EscapePressTimer += Time::Delta();
        // The timer must pass the interval, not just meet it: with an interval of 1 and frames of
        // 0.4 seconds, the key works again on the third frame.
        isAllowedToPressEscape = EscapePressTimer > EscapePressInterval;
    }
    if (!Input::KeyWentDown(Key::Back) || isOutSidePopupOpened() || !isAllowedToPressEscape || IsChangingScene())
        return;
    lastPopup.empty() ? OfferToLeave() : BackOutOfFrontPopup();
}

void PopupManager::OfferToLeave() {
    if (GameManager::InMapScene()) {
        // A missing preference reads as 1, so the quit popup stays away until something has stored
        // 0.
        if (!EditViewController::IsMapBusy() && Prefs().GetInt(Pref::kIsSplashShowing, 1) == 0) gamequit->Show();
    } else if (GameManager::InGameplayScene() && LevelManager::Instance->GetGameState() == GameState::Playing) {
        exit->Show();
    }
}

void PopupManager::BackOutOfFrontPopup() {
    if (LevelIgnoresBackKey()) return;
    Log::Info("Escape key pressed :: {}", lastPopup.back());
    const Ref<Popup> front = LiveCopy(lastPopup.back());
    // A name may have no live copy among the children; the key press then does nothing and starts
    // no waiting time.
    if (!front) return;
    // A shop over the try-again popup closes like any other.
    if ((isLevelFailedShown && lastPopup.size() == 1) || lastPopup.back() == "complete_menu") return front->QuitLevel();
    front->Hide();
    // Restarts the wait in `OnUpdate`, so that quick repeated presses do not close a whole stack
    // of popups.
    EscapePressTimer = 0;
    isAllowedToPressEscape = false;
}

// The main menu gives way to other popups on the splash scene: it is shown when nothing is open
// and hidden when something else is. The count of open popups includes the menu itself, hence the
// test for more than one.
void PopupManager::CheckMainMenu() {
    if (Scenes::Active() != GameManager::SPLASH_SCENE) return;
    if (!mainMenu->IsActive() && !IsAnyPopupOpen()) {
        mainMenu->Show();
    } else if (mainMenu->IsActive() && OpenPopups().size() > 1) {
        mainMenu->GetObject()->Hide();
    }
}

void PopupManager::ShowDailyReward() {
    // This method is also the handler for the date's arrival. Leaving the event first keeps
    // repeated calls from adding up to several subscriptions, and stops later arrivals from
    // running it again.
    ServerTime::OnDateReceived.Unsubscribe(this);
    if (!ServerTime::Instance->dateReceived) {
        return ServerTime::OnDateReceived.Subscribe(this, &PopupManager::ShowDailyReward);
    }
    // A missing or unreadable date becomes the earliest one, so the reward counts as due.
    // Otherwise a full 24 hours must have passed; 23 are not enough.
    const DateTime rewarded = ParseDate(Prefs().GetString(Pref::kDateReward)).value_or(kMinDate);
    if (GameManager::InMapScene() && ServerTime::Instance->serverTime - rewarded >= std::chrono::days(1)) {
        dailyReward->Show(false, [this] { CheckMainMenu(); });
    }
}

void PopupManager::PrintList() const {
    for (std::size_t i = 0; i < lastPopup.size(); ++i) Log::Info("Index :{}:: {}", i, lastPopup[i]);
}

}  // namespace Corvella::Scripts
