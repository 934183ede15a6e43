/*
 * Finds sounds in the content archive and plays them through the platform's speaker. Each source
 * takes a bus number of its own, so stopping it or changing its volume acts on its bus alone.
 */
#include "engine/audio/audio_source.h"

#include "engine/application.h"
#include "engine/data/type.h"
#include "platform/archive.h"
#include "platform/speaker.h"

namespace engine {

// The file is looked up once, here, so a wrong name fails when the clip is made and not when it is
// played.
AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
    const platform::Archive& content = Resources::Content().archive();
    const std::string file = "Audio/" + name_ + ".ogg";
    if (!content.Contains(file)) throw DataError("there is no sound " + name_);
    diskPath_ = content.DiskPath(file);
}

void Read(const Data& data, AudioClip& clip) { clip = data.IsNull() ? AudioClip() : AudioClip(data.AsText()); }

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume_)
        .Operation("Play", &AudioSource::Play);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volume) {
    if (sound && !muted_) Services().speaker->Play(bus_, sound.DiskPath(), volume);
}

void AudioSource::Play() {
    Stop();
    // A muted source skips a single sound for good, but it still starts a loop at volume 0, which
    // is heard once the source is unmuted.
    if (!loop) return PlayOneShot(clip);
    if (clip) Services().speaker->Loop(bus_, clip.DiskPath());
}

void AudioSource::Stop() { Services().speaker->Stop(bus_); }

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::OnEnable() {
    // `Describe` binds the volume directly to `volume_`, past `SetVolume`, so the bus has to be
    // given it before anything plays.
    ApplyVolume();
    if (playOnEnable) Play();
}

void AudioSource::ApplyVolume() { Services().speaker->SetVolume(bus_, muted_ ? 0 : volume_); }

}  // namespace engine
