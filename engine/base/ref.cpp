/*
 * Gives each trackable object a slot and that slot's current generation, so a `Ref` can tell
 * whether its target lives without touching the target's memory. Slots are used again, generations
 * move on.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Slot 0 is never handed out: it is the slot of every null `Ref`.
std::vector<std::uint32_t> Trackable::generations_{0};
std::vector<std::uint32_t> Trackable::freeSlots_;

Trackable::Trackable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(generations_.size());
        generations_.push_back(0);
    }
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    generation_ = generations_[slot_];
}

void Trackable::Expire() {
    // The destructor calls this again after an early expiry, and the slot must not be freed twice.
    if (!IsAlive()) return;
    // Every `Ref` still holding the old number now reads as null, even after the slot has a new
    // owner.
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

void ThrowEmptyRef(const char* where) {
    std::string_view type = where;
    // A spelling that ends in "T = engine::Image]" is cut down to "Image".
    type.remove_suffix(1);
    type.remove_prefix(type.find_last_of(": ") + 1);
    throw std::logic_error("used an empty reference to " + std::string(type));
}

}  // namespace engine
