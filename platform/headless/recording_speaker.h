/*
 * Stands in for real audio by writing each call into public fields that a caller can read back.
 * The list of plain sounds only grows, while the loop, the bus volumes and the pause flag hold
 * just the latest state.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/speaker.h"

namespace platform {

/// Plays nothing, and remembers what it would have played.
class RecordingSpeaker : public Speaker {
public:
    struct Sound {
        int bus = 0;
        std::string file;
        float volume = 1;
    };

    void Play(int bus, const std::string& file, float volume) override { played.push_back({bus, file, volume}); }
    void Loop(int bus, const std::string& file) override { looping = Sound{bus, file}; }
    void SetVolume(int bus, float volume) override { volumes[bus] = volume; }
    // A loop on another bus goes on, and the sounds already listed stay.
    void Stop(int bus) override {
        if (looping && looping->bus == bus) looping.reset();
    }
    void SetPaused(bool value) override { paused = value; }

    std::vector<Sound> played;
    std::optional<Sound> looping;
    std::map<int, float> volumes;
    bool paused = false;
};

}  // namespace platform
