/*
 * Shows offer and event icons while their countdowns run. `Follow` ties a callback to the start
 * and end of a timer and remembers the timer, so that `OnDisable` can let go of it. The managers'
 * callbacks find the icon by the pack's number, in most cases after reading the running pack from
 * the player's record. When the offer or the slot's event ends, they also reset that record to
 * `NONE`.
 */
#include "economy/shop/timed_icons.h"

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/offers.h"
#include "core/save/player_progress_data.h"
#include "core/time/game_timer_unit.h"
#include "core/time/game_timers.h"
#include "core/time/timer_manager.h"
#include "core/utils/linq_utils.h"
#include "engine/base/enum_names.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

/// A pack without an icon, such as `NONE`, changes nothing.
template <class Pack>
void ShowIconOf(Pack pack, const std::vector<Ref<Object>>& icons, bool visible) {
    // The pack's number is its index in the list, so the icons must be kept in the order of the
    // enum. An empty slot is skipped just like a missing one.
    if (const Ref<Object> icon = LinqUtils::ElementAtOrDefault(icons, static_cast<int>(pack))) icon->SetActive(visible);
}

}  // namespace

void TimedIcons::Follow(GAME_TIMERS timer, const std::function<void(bool)>& show) {
    GameTimerUnit& unit = *followed_.emplace_back(TimerManager::Instance->GetTimerUnitRefernce(timer));
    // Both lambdas hold their own copy of `show`, which outlives this call. The managers'
    // callbacks capture `this`, so the subscriptions must not outlast the component; `this` is
    // also the key by which they are removed.
    unit.OnTimerStart.Subscribe(this, [show](GAME_TIMERS) { show(true); });
    unit.OnTimerEnd.Subscribe(this, [show](GAME_TIMERS) { show(false); });
    // A timer that is already running sent its start before anyone subscribed here, so the icon is
    // switched on directly.
    if (unit.isTimerRunning()) show(true);
}

void TimedIcons::OnDisable() {
    for (const Ref<GameTimerUnit>& unit : followed_) {
        // The timer may be gone before this component is, and then there is nothing to unsubscribe
        // from.
        if (!unit) continue;
        unit->OnTimerStart.Unsubscribe(this);
        unit->OnTimerEnd.Unsubscribe(this);
    }
}

void OfferDisplayIconsManager::Describe(Type<OfferDisplayIconsManager>& type) {
    type.Field("PrimaryOfferIconsObj", &OfferDisplayIconsManager::PrimaryOfferIconsObj)
        .Operation("OfferIconClicked", &OfferDisplayIconsManager::OfferIconClicked);
}

void OfferDisplayIconsManager::OnStart() {
    Follow(GAME_TIMERS::PRIMARY_OFFER_TIMER, [this](bool running) {
        // The icon has to be switched before the record is reset. The pack is read from the
        // record, so after `NONE` is stored the ended offer's icon could not be found and would
        // stay visible.
        SetIconVisiblity(Record().CurrentlyRunningPrimaryOfferPack(), running);
        if (!running) Record().SetCurrentlyRunningPrimaryOfferPack(OFFER_PACKS::NONE);
    });
}

void OfferDisplayIconsManager::SetIconVisiblity(OFFER_PACKS pack, bool visible) {
    Log::Info("SetIconVisiblity :: {}", NameOf(pack));
    ShowIconOf(pack, PrimaryOfferIconsObj, visible);
}

void OfferDisplayIconsManager::OfferIconClicked(int pack) {
    // The icon hands over its pack as a number. Clicks for other packs do nothing.
    if (static_cast<OFFER_PACKS>(pack) == OFFER_PACKS::STARTER) PopupManager::Instance->StarterPack->Show();
}

void EventsDisplayIconsManager::Describe(Type<EventsDisplayIconsManager>& type) {
    type.Field("EventSlotOneIconsObj", &EventsDisplayIconsManager::EventSlotOneIconsObj)
        .Operation("EventIconClicked", &EventsDisplayIconsManager::EventIconClicked);
}

void EventsDisplayIconsManager::OnStart() {
    // This timer belongs to one fixed event, so its icon needs no look-up in the record and
    // nothing is reset at the end.
    Follow(GAME_TIMERS::EVENT_STEPS_TOP,
           [this](bool running) { SetIconVisiblity(EVENTS_PACK::COLLECT_STEP_REWARD, running); });
    Follow(GAME_TIMERS::EVENT_TIMER_SLOT_1, [this](bool running) {
        SetIconVisiblity(Record().CurrentlyRunningSlotOneEvent(), running);
        if (!running) Record().SetCurrentlyRunningSlotOneEvent(EVENTS_PACK::NONE);
    });
}

void EventsDisplayIconsManager::SetIconVisiblity(EVENTS_PACK pack, bool visible) {
    Log::Info("EventSlotOneIconsObj :: {}", NameOf(pack));
    ShowIconOf(pack, EventSlotOneIconsObj, visible);
}

void EventsDisplayIconsManager::EventIconClicked(int pack) {
    const auto event = static_cast<EVENTS_PACK>(pack);
    if (event == EVENTS_PACK::COLLECT_STEP_REWARD || event == EVENTS_PACK::CONSECUTIVE_WINS) {
        PopupManager::Instance->StarterPack->Show();
    }
}

}  // namespace Corvella::Scripts
