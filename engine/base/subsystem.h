#pragma once

namespace engine {

/// A part of the running engine. There is one at a time, which the engine's free functions reach through `Get`.
template <class Self>
class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    static Self& Get() { return static_cast<Self&>(*current_); }

protected:
    Subsystem() { current_ = this; }
    ~Subsystem() { current_ = nullptr; }

private:
    static inline Subsystem* current_ = nullptr;
};

}  // namespace engine
