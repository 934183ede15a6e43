#pragma once

#include <optional>
#include <ranges>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/data/read.h"

namespace engine {

/// While a tree of objects is copied: which copy stands for which original.
class Counterparts {
public:
    void Add(const Trackable& original, Trackable& copy) { copies_[&original] = &copy; }

    /// Turns the references in a freshly copied value from the originals to their copies.
    template <class T>
    void Redirect(T& value) const {
        if constexpr (requires { value.RedirectReferences(*this); }) {
            value.RedirectReferences(*this);
        } else if constexpr (Described<T>) {
            TypeOf<T>().Copy(&value, &value, *this);
        } else if constexpr (std::ranges::range<T>) {
            if constexpr (std::is_class_v<std::ranges::range_value_t<T>>) {
                for (auto& element : value) Redirect(element);
            }
        }
    }

    template <class T>
    void Redirect(std::optional<T>& value) const {
        if (value) Redirect(*value);
    }

    template <class T>
    void Redirect(Ref<T>& reference) const {
        const auto copy = copies_.find(reference.get());
        if (copy != copies_.end()) reference = static_cast<T*>(copy->second);
    }

private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
};

}  // namespace engine
