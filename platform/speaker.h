#pragma once

#include <string>

namespace platform {

/// Plays sound files. Every sound belongs to a numbered bus, which has one volume and stops as a whole.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Play(int bus, const std::string& file, float volume) = 0;
    /// Streams a file without end, in place of the one that was looping.
    virtual void Loop(int bus, const std::string& file) = 0;
    virtual void SetVolume(int bus, float volume) = 0;
    virtual void Stop(int bus) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
