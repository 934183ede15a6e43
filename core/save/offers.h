/*
 * Numbers the offer packs and events that `PlayerData` can record as running.
 */
#pragma once

namespace Corvella::Scripts {

enum class OFFER_PACKS { NONE = -1, DUMMY_OFFER, STARTER, OFFER_1, OFFER_2 };

enum class EVENTS_PACK { NONE = -1, DUMMY_EVENT, COLLECT_STEP_REWARD, CONSECUTIVE_WINS, CONSECUTIVE_WIN_BOOSTER };

}  // namespace Corvella::Scripts
