/*
 * Plays music on one audio source, and effects and voice lines on another, through a single
 * instance that lives across scenes. OnCreate has to run first, since it gathers the sources and
 * the clip lists that the other methods index. OnEnable then applies the saved mute switches, and
 * OnStart begins the scene's music and follows scene changes. Voice lines pass through VoiceClip,
 * which swaps or drops some of them when the player's language is not English.
 */
#include "core/sound/sound_base.h"

#include <map>

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/singleton.h"
#include "core/text/language.h"
#include "core/utils/linq_utils.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {
namespace {

using Grace = GRACEVOICEID;
using Oliver = OLIVERVOICEID;

/// The clips of a folder that bear the enumerators' names, in their order.
template <Enumeration Id>
std::vector<AudioClip> ClipsNamedBy(std::string_view folder) {
    // The position in the result is the link back to the enumerator: callers cast the id to int
    // and use it as the index, so the values have to run from 0 without gaps. Sound::ButtonClick,
    // for one, asks for Effects/ButtonClick.
    std::vector<AudioClip> clips;
    for (const Id id : ValuesOf<Id>()) clips.emplace_back(fmt::format("{}/{}", folder, NameOf(id)));
    return clips;
}

bool IsSwitchedOff(const char* preference) { return Prefs().GetInt(preference) < 0; }

bool PlaysInEnglish() { return Record().PlayerLanguageSelected() == NameOf(Language::ENGLISH); }

/// What a player of another language hears in place of a line.
std::optional<Grace> Abroad(Grace line) {
    if (line == Grace::HIMYNAME || line == Grace::TAPDRAGTHEICON) return Grace::GIGGILING;
    if (line == Grace::OURFIRSTCLIENT) return Grace::EXCITED;
    // The range follows the order of the enumerators in GRACEVOICEID, so moving or inserting one
    // there changes which lines are silent. An empty result means silence.
    if (line >= Grace::WELCOME && line <= Grace::WEHAVEENOUGHCOINS) return std::nullopt;
    return line;
}

std::optional<Oliver> Abroad(Oliver line) {
    // An entry with nullopt silences its line, while a line without an entry is kept as it is.
    // LETSGETSTARTED becomes THINKING, and LEVELCOMPELTED becomes silence.
    static const std::map<Oliver, std::optional<Oliver>> kInstead{
        {Oliver::YOULOOKLIKEALOVELY, std::nullopt}, {Oliver::HEREISTHEBLUEPRINT, std::nullopt},
        {Oliver::LEVELCOMPELTED, std::nullopt},     {Oliver::LETSGETSTARTED, Oliver::THINKING},
        {Oliver::ITSNICEMEETINGYOU, Oliver::HELLO}, {Oliver::WEAREGLADHELPING, Oliver::GIGGLING_1},
    };
    return kInstead.contains(line) ? kInstead.at(line) : line;
}

template <class Line>
AudioClip VoiceClip(const std::vector<AudioClip>& voice, Line line) {
    const std::optional<Line> heard = PlaysInEnglish() ? line : Abroad(line);
    return heard ? LinqUtils::ElementAtOrDefault(voice, static_cast<int>(*heard)) : AudioClip();
}

}  // namespace

void SoundBase::Describe(Type<SoundBase>& type) {
    type.Field("SplashMusicCollection", &SoundBase::SplashMusicCollection)
        .Field("GameMusicCollection", &SoundBase::GameMusicCollection)
        .Field("pinWheelSound", &SoundBase::pinWheelSound)
        .Field("ItemBreakVariations", &SoundBase::ItemBreakVariations)
        .Field("HitVariations", &SoundBase::HitVariations)
        .Operation("PlayLimitSound", static_cast<void (SoundBase::*)(Sound)>(&SoundBase::PlayLimitSound))
        .Operation("PlayGraceVoiceOver", &SoundBase::PlayGraceVoiceOver)
        .Operation("PlayOliverVoiceOver", &SoundBase::PlayOliverVoiceOver);
}

void SoundBase::OnCreate() {
    if (!ClaimLastingInstance(Instance, *this)) return;
    // kMusic and kEffects are positions in this list, so the order of the AudioSource components
    // on the object matters.
    _audioSource = object().GetAll<AudioSource>();
    effects_ = ClipsNamedBy<Sound>("Effects");
    GraceVoiceOver = ClipsNamedBy<Grace>("Grace");
    OliverVoiceOver = ClipsNamedBy<Oliver>("Oliver");
}

void SoundBase::OnEnable() {
    MuteAudio(kEffects, IsSwitchedOff(Pref::kSoundVolume));
    MuteAudio(kMusic, IsSwitchedOff(Pref::kMusicVolume));
}

void SoundBase::OnStart() {
    Scenes::OnActiveChanged().Subscribe(this, [this] {
        PlaySceneBackgroundMusic();
        // This only lifts the mute; with the music switched off, the mute state stays as it was.
        if (!IsSwitchedOff(Pref::kMusicVolume)) MuteAudio(kMusic, false);
    });
    PlaySceneBackgroundMusic();
}

const AudioClip& SoundBase::ClipOf(Sound sound) { return Instance->effects_.at(static_cast<int>(sound)); }

void SoundBase::PlayOneShot(const AudioClip& clip, float volume) {
    // A sound that fails is logged and dropped, so that it does not interrupt the game code that
    // asked for it.
    try {
        _audioSource.at(kEffects)->PlayOneShot(clip, volume);
    } catch (const std::exception& failure) {
        AnalyticsManager::LogBreadCrumbMessage(
            fmt::format("PLAYSHOT_:Audio:{}Exception:{}", clip.Name(), failure.what()));
    }
}

void SoundBase::PlayLimitSound(const AudioClip& clip) {
    if (std::ranges::count(clipsPlaying, clip) > 0) return;
    clipsPlaying.push_back(clip);
    PlayOneShot(clip);
    // An entry blocks repeats of its clip until it leaves. All wait equally long, so the front one
    // is the one due: with A added at 0.00 and B at 0.04, A leaves at 0.10 and B at 0.14.
    CallAfter(0.1f, [this] { clipsPlaying.erase(clipsPlaying.begin()); });
}

void SoundBase::PlaySoundsRandom(const std::vector<AudioClip>& clips) {
    if (!clips.empty()) PlayOneShot(Random::Effects().Pick(clips));
}

void SoundBase::StopPlayingSound() { _audioSource.at(kEffects)->Stop(); }

void SoundBase::MuteAudio(int audioSourceID, bool mute) { _audioSource.at(audioSourceID)->SetMuted(mute); }

void SoundBase::PlaySceneBackgroundMusic() {
    if (GameManager::InMapScene()) PlaySeqDebugMusic(SplashMusicCollection);
    if (GameManager::InGameplayScene()) PlayRandomMusic(GameMusicCollection);
}

void SoundBase::PlayRandomMusic(const std::vector<AudioClip>& clips) {
    if (!clips.empty()) PlayMusic(Random::Effects().Pick(clips));
}

void SoundBase::PlaySeqDebugMusic(const std::vector<AudioClip>& clips) {
    PlayMusic(LinqUtils::ElementAtOrDefault(clips, Prefs().GetInt(Pref::kSeqDebugMusicIndex)));
}

void SoundBase::PlayResultScreenMusic() {
    // The clip comes from the effects list but plays on the music source, so it loops and obeys
    // the music switch.
    PlayMusic(ClipOf(Sound::ResultPostShow));
    _audioSource.at(kMusic)->SetVolume(0.4f);
}

void SoundBase::PlayMusic(const AudioClip& clip) {
    AudioSource& music = *_audioSource.at(kMusic);
    music.clip = clip;
    music.loop = true;
    music.Play();
}

void SoundBase::StopBgMusic() { _audioSource.at(kMusic)->Stop(); }

void SoundBase::PlayGraceVoiceOver(GRACEVOICEID id) { PlayOneShot(VoiceClip(GraceVoiceOver, id)); }

void SoundBase::PlayOliverVoiceOver(OLIVERVOICEID id) { PlayOneShot(VoiceClip(OliverVoiceOver, id)); }

void SoundBase::PlayInTurn(const std::string& preference, const std::vector<GRACEVOICEID>& lines) {
    // The preference keeps the position between calls, so each list needs one of its own. A line
    // that VoiceClip drops for the player's language still uses up its turn.
    PlayGraceVoiceOver(lines[TakeTurn(preference, std::ssize(lines))]);
}

void SoundBase::PlayMatchObjecitveBannerVoiceOver() {
    using enum GRACEVOICEID;
    PlayInTurn("MatchObjectiveBannerIndex",
               {BESTLUCK, YOUGOTTHIS, GETREADY, LETSGO, YOUCANDOTHIS, LETSGOFORIT, AREYOURREADY});
}

void SoundBase::PlayMatchBlastVoiceOver() {
    using enum GRACEVOICEID;
    PlayInTurn("MatchBlastIndex", {DELIGHTFUL, FABULOUS, GENIUS, DIVINE, LOVELY, FANTASTIC, AWESOME, SWEET});
}

void SoundBase::PlayRandomResultScreenVoiceOver() {
    using enum GRACEVOICEID;
    PlayInTurn(Pref::kMatchBlastResultMessageIndex, {GREATJOB, WELLDONE, YOUDIDIT, SUPERCOOL, KEEPITUP, YOUAREGENIUS});
}

void SoundBase::PlayPreviewGraceVoiceOver() {
    using enum GRACEVOICEID;
    PlayInTurn("PreviewMessageIndex", {ELEGANTROOMLOOKINGPREVIEW, IMPRESSIVETHEROOMPREVIEW, SUPERBYOURDESIGNPREVIEW});
}

void SoundBase::PlayTextTypingSound() {
    // exchange returns the old flag, so only a call that finds it false starts the routine; while
    // it is true, further calls add no second one.
    if (!std::exchange(isTextTyping, true)) StartRoutine(TextTypingDelayPlay());
}

Routine SoundBase::TextTypingDelayPlay() {
    while (isTextTyping) {
        PlayOneShot(Sound::TextTyping);
        co_await Seconds(0.1f);
    }
}

void PlaySound(Sound sound, float volume) {
    // Without a live SoundBase the request is dropped, so callers need not check for one.
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(sound, volume);
}

void SoundMuteCheckForComponent::OnEnable() {
    // The source is muted when the effects are off and otherwise left as it is.
    if (IsSwitchedOff(Pref::kSoundVolume)) object().Get<AudioSource>()->SetMuted(true);
}

}  // namespace Corvella::Scripts
