#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// A sound, or none. Content files give its name: "Effects/Collect" is the file Audio/Effects/Collect.ogg.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws `DataError` when there is no such file.
    explicit AudioClip(std::string name);

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name_; }
    const std::string& DiskPath() const { return diskPath_; }

private:
    std::string name_;
    std::string diskPath_;
};

void Read(const Data& data, AudioClip& clip);

/// Plays sounds that are muted, turned down and stopped together. A missing clip plays nothing.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    void PlayOneShot(const AudioClip& sound, float volume = 1);
    /// Plays `clip` in place of whatever was playing.
    void Play();
    void Stop();

    void SetMuted(bool muted);
    void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    void ApplyVolume();

    static inline int nextBus_ = 0;

    int bus_ = nextBus_++;
    bool muted_ = false;
    float volume_ = 1;
};

}  // namespace engine
