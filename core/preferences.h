/*
 * Gives access to the stored preferences and fixes the shared keys in one place, so that the code
 * that writes a value and the code that reads it use the same entry.
 */
#pragma once

#include "core/prelude.h"
#include "engine/application.h"
#include "platform/preferences.h"

namespace Corvella::Scripts {

inline platform::Preferences& Prefs() { return *Services().preferences; }

/// The keys of the preferences that several features share.
namespace Pref {

// Values are saved under these exact strings. Changing a letter or its case would cut the game off
// from what is already stored.
inline constexpr char kLastSceneLoaded[] = "LastSceneLoaded";
inline constexpr char kCurrentSceneLoaded[] = "CurrentSceneLoaded";
inline constexpr char kWasPlayButtonClickedOnSplash[] = "WasPlayButtonClickedOnSplash";
inline constexpr char kIsSplashShowing[] = "isSplashShowing";
inline constexpr char kPlayerFirstTimeFlow[] = "PLAYER_FIRST_TIME_FLOW";
inline constexpr char kIsTaskIconTutorialFingerShown[] = "isTaskIconTutorialFingerShown";
inline constexpr char kOpenLevelTest[] = "OpenLevelTest";
inline constexpr char kConsecutiveFailCount[] = "ConsecutiveFailCount";
inline constexpr char kDateOfExit[] = "DateOfExit";
inline constexpr char kRestLifeTimer[] = "RestLifeTimer";
inline constexpr char kDateReward[] = "DateReward";
inline constexpr char kSoundVolume[] = "soundVolume";
inline constexpr char kMusicVolume[] = "musicVolume";
inline constexpr char kSeqDebugMusicIndex[] = "SeqDebugMusicIndex";
inline constexpr char kMatchBlastResultMessageIndex[] = "MatchBlastResultMessageIndex";
inline constexpr char kLocalization[] = "localization";
// Holds one of the `CountryFinder` constants, -1, 0 or 1. The absence of the key has a meaning
// too: no verdict has been made yet.
inline constexpr char kInvalidCountry[] = "InvalidCountry";
inline constexpr char kComingSoonShown[] = "COMINGSOONSHOWN_50";
inline constexpr char kIsEligibleForAreaCardDownload[] = "IS_ELIGIBILE_FOR_AREA_CARD_DOWNLOAD";
inline constexpr char kBonusUnlockLastLevel[] = "BonusUnlockLastLevel";

}  // namespace Pref

/// Takes the next turn of `count`, from 0 and round again, and keeps the place under `key`.
inline int TakeTurn(const std::string& key, int count) {
    const int stored = Prefs().GetInt(key);
    // A stored place outside the range restarts at 0: if 4 was kept and `count` is now 3, this
    // turn is 0 and the next is 1.
    const int turn = stored >= 0 && stored < count ? stored : 0;
    // `count` must be above 0, because it is the divisor here.
    Prefs().SetInt(key, (turn + 1) % count);
    return turn;
}

}  // namespace Corvella::Scripts
