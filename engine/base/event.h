#pragma once

#include <functional>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/ref.h"

namespace engine {

/// A list of handlers, each of which lasts as long as its owner.
template <class... Args>
class Event {
public:
    void Subscribe(const Trackable* owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers_, [](const Handler& old) { return !old.owner; });
        handlers_.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Base, class... Parameters>
    void Subscribe(Owner* owner, void (Base::*method)(Parameters...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of this owner.
    void Unsubscribe(const Trackable* owner) {
        std::erase_if(handlers_, [owner](const Handler& handler) { return handler.owner == owner; });
    }

    void Clear() { handlers_.clear(); }

    /// Calls the handlers that were subscribed when the call began.
    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) {
            if (handler.owner) Guard([&] { handler.call(args...); });
        }
    }

private:
    struct Handler {
        Ref<const Trackable> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers_;
};

}  // namespace engine
