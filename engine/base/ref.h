#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Anything that a `Ref` can point at.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    bool IsAlive() const { return generations_[slot_] == generation_; }

protected:
    /// Empties every `Ref` to this, ahead of the freeing of its memory.
    void Expire();

private:
    template <class T>
    friend class Ref;

    static std::vector<std::uint32_t> generations_;
    static std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A pointer that reads as null once its target is destroyed. Going through an empty one throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) *this = Ref(target, *target);
    }
    /// Points at a part or a side of `whole`, for as long as that lives.
    Ref(T* part, const Trackable& whole) : target_(part), slot_(whole.slot_), generation_(whole.generation_) {}

    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.get()), slot_(other.slot_), generation_(other.generation_) {}

    T* get() const { return Trackable::generations_[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

    /// The same target as a derived class, or empty.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
