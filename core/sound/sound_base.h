#pragma once

#include "core/prelude.h"
#include "core/sound/sound_ids.h"
#include "engine/audio/audio_source.h"

namespace Corvella::Scripts {

/// Plays the effects, the voice lines and the music of the whole game.
class SoundBase : public Component {
public:
    // The audio sources of the object.
    static constexpr int kEffects = 0;
    static constexpr int kMusic = 1;

    static inline Ref<SoundBase> Instance;

    static void Describe(Type<SoundBase>& type);
    static const AudioClip& ClipOf(Sound sound);

    void PlayOneShot(const AudioClip& clip, float volume = 1);
    void PlayOneShot(Sound sound, float volume = 1) { PlayOneShot(ClipOf(sound), volume); }
    /// Does nothing when the clip was started this way within the last tenth of a second.
    void PlayLimitSound(const AudioClip& clip);
    void PlayLimitSound(Sound sound) { PlayLimitSound(ClipOf(sound)); }
    void PlaySoundsRandom(const std::vector<AudioClip>& clips);
    void StopPlayingSound();
    void MuteAudio(int audioSourceID, bool mute);

    void PlaySceneBackgroundMusic();
    void PlayRandomMusic(const std::vector<AudioClip>& clips);
    void PlaySeqDebugMusic(const std::vector<AudioClip>& clips);
    void PlayResultScreenMusic();
    void StopBgMusic();

    /// Players of other languages hear a wordless line, or none, in place of a sentence.
    void PlayGraceVoiceOver(GRACEVOICEID id);
    void PlayOliverVoiceOver(OLIVERVOICEID id);
    // Each of these says the next of its lines.
    void PlayMatchObjecitveBannerVoiceOver();
    void PlayMatchBlastVoiceOver();
    void PlayRandomResultScreenVoiceOver();
    void PlayPreviewGraceVoiceOver();

    void PlayTextTypingSound();
    void StopTextTypingSound() { isTextTyping = false; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    std::vector<AudioClip> SplashMusicCollection;
    std::vector<AudioClip> GameMusicCollection;
    std::vector<AudioClip> pinWheelSound;
    std::vector<AudioClip> ItemBreakVariations;
    std::vector<AudioClip> HitVariations;
    bool isTextTyping = false;

private:
    void PlayMusic(const AudioClip& clip);
    void PlayInTurn(const std::string& preference, const std::vector<GRACEVOICEID>& lines);
    Routine TextTypingDelayPlay();

    std::vector<Ref<AudioSource>> _audioSource;
    std::vector<AudioClip> clipsPlaying;
    std::vector<AudioClip> effects_;
    std::vector<AudioClip> GraceVoiceOver;
    std::vector<AudioClip> OliverVoiceOver;
};

/// `PlaySound(Sound::ButtonClick)`. Silent when there is no sound player.
void PlaySound(Sound sound, float volume = 1);

/// Mutes its object's own audio source while effects are switched off.
class SoundMuteCheckForComponent : public Component {
public:
    void OnEnable() override;
};

}  // namespace Corvella::Scripts
