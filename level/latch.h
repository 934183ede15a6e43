#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A flag that is set for as long as anyone holds it. Moves and blasts overlap, and a routine may be cut short, so
/// none of them can simply clear what it has set.
class Latch : public Trackable {
public:
    /// Holds a latch until it goes out of scope.
    class Hold {
    public:
        explicit Hold(Latch& latch) : latch_(&latch) { ++latch.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (latch_) --latch_->holds_;
        }

    private:
        Ref<Latch> latch_;
    };

    explicit operator bool() const { return holds_ > 0; }

    Routine HoldFor(float seconds) {
        const Hold hold(*this);
        co_await Seconds(seconds);
    }

private:
    int holds_ = 0;
};

}  // namespace Corvella::Scripts
