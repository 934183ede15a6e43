#pragma once

#include <functional>

#include "core/prelude.h"

namespace Corvella::Scripts {

class GameTimerUnit;
enum class EVENTS_PACK;
enum class GAME_TIMERS;
enum class OFFER_PACKS;

/// Icons that show for as long as a countdown runs.
class TimedIcons : public Component {
public:
    void OnDisable() override;

protected:
    /// `show` is called with true if the countdown runs now and whenever it starts, and with false when it ends.
    void Follow(GAME_TIMERS timer, const std::function<void(bool running)>& show);

private:
    std::vector<Ref<GameTimerUnit>> followed_;
};

class OfferDisplayIconsManager : public TimedIcons {
public:
    static void Describe(Type<OfferDisplayIconsManager>& type);

    void SetIconVisiblity(OFFER_PACKS pack, bool visible);
    void OfferIconClicked(int pack);

    void OnStart() override;

    std::vector<Ref<Object>> PrimaryOfferIconsObj;  ///< By `OFFER_PACKS`.
};

class EventsDisplayIconsManager : public TimedIcons {
public:
    static void Describe(Type<EventsDisplayIconsManager>& type);

    void SetIconVisiblity(EVENTS_PACK pack, bool visible);
    void EventIconClicked(int pack);

    void OnStart() override;

    std::vector<Ref<Object>> EventSlotOneIconsObj;  ///< By `EVENTS_PACK`.
};

}  // namespace Corvella::Scripts
