/*
 * Plays short clips on a fixed set of SDL_mixer channels and one looping music track, with a
 * volume for each numbered bus. MakeSpeaker opens the audio device and hands it to a MixerSpeaker,
 * which closes it when destroyed; if either step of opening fails, it returns a speaker that
 * ignores all calls. The voices_ array remembers which clip, bus and volume each channel last got,
 * so that a change to a bus also reaches sounds already playing.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/desktop/owned.h"
#include "platform/desktop/quietly.h"
#include "platform/desktop/services.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// At 44100 samples a second, 2 channels and 2 bytes a sample, a second takes 176400 bytes. Longer
// clips are loaded again for each Play.
constexpr Uint32 kMaxCachedClipBytes = 1 << 20;  // About six seconds.

using Clip = std::shared_ptr<Mix_Chunk>;

// Volumes outside 0 to 1 are clamped: 0.5 gives 64 of SDL_mixer's 128, and 3 gives 128.
int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

void ReportUnplayable(const std::string& file) { Log::Error("Cannot play {}: {}", file, Mix_GetError()); }

class SilentSpeaker : public Speaker {
public:
    void Play(int, const std::string&, float) override {}
    void Loop(int, const std::string&) override {}
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void SetPaused(bool) override {}
};

/// Closes the device that `MakeSpeaker` opened.
struct OpenDevice {
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

class MixerSpeaker : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(kChannels); }

    void Play(int bus, const std::string& file, float volume) override {
        const Clip clip = Load(file);
        if (!clip) return;
        int channel = Mix_GroupAvailable(kAnyGroup);
        // With no channel free, the sound that has played longest gives way. Its clip may end
        // between the two calls, which leaves no oldest one and gives -1; channel 0 serves then.
        if (channel < 0) channel = std::max(0, Mix_GroupOldest(kAnyGroup));
        Mix_HaltChannel(channel);
        // The voice shares ownership of the clip, which keeps one that is too large for the cache
        // alive while it plays. The old sound is halted first because this assignment may free its
        // clip.
        voices_[channel] = {clip, bus, volume};
        ApplyVolumes();
        Mix_PlayChannel(channel, clip.get(), 0);
    }

    void Loop(int bus, const std::string& file) override {
        // The new track loads before the old one is freed, but the old one goes even when loading
        // fails, so a bad file leaves silence.
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_) return ReportUnplayable(file);
        musicBus_ = bus;
        ApplyVolumes();
        Mix_PlayMusic(music_.get(), -1);
    }

    void SetVolume(int bus, float volume) override {
        busVolumes_[bus] = volume;
        ApplyVolumes();
    }

    void Stop(int bus) override {
        // Freeing the music also stops it.
        if (bus == musicBus_) music_.reset();
        for (int channel = 0; channel < kChannels; ++channel) {
            if (voices_[channel].bus == bus) Mix_HaltChannel(channel);
        }
    }

    void SetPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    static constexpr int kAnyGroup = -1;

    struct Voice {
        Clip clip;
        int bus = 0;
        float volume = 1;
    };

    /// A file that cannot be played is reported once, and gives null.
    Clip Load(const std::string& file) {
        if (const auto found = cache_.find(file); found != cache_.end()) return found->second;
        const Clip clip = Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(file.c_str()));
        if (!clip) ReportUnplayable(file);
        // A null is cached too, so later calls for a bad file return early without a second load
        // or report.
        if (!clip || clip->alen <= kMaxCachedClipBytes) cache_[file] = clip;
        return clip;
    }

    float BusVolume(int bus) { return busVolumes_.try_emplace(bus, 1.f).first->second; }

    void ApplyVolumes() {
        Mix_VolumeMusic(MixerVolume(BusVolume(musicBus_)));
        for (int channel = 0; const Voice& voice : voices_) {
            // A voice at 0.5 on a bus at 0.5 plays at 0.25, which is 32 of 128. A bus that was
            // never set counts as 1.
            Mix_Volume(channel++, MixerVolume(voice.volume * BusVolume(voice.bus)));
        }
    }

    // Declared first so that it is destroyed last: the clips and music below must be freed before
    // the mixer closes.
    OpenDevice device_;
    std::map<std::string, Clip> cache_;
    std::map<int, float> busVolumes_;
    std::array<Voice, kChannels> voices_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    int musicBus_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> MakeSpeaker() {
    const bool started = Quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) == 0;
    if (started && Quietly([] { return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples); }) == 0) {
        return std::make_unique<MixerSpeaker>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    // Undoes the successful start of the audio subsystem when only the mixer failed to open.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentSpeaker>();
}

}  // namespace platform
