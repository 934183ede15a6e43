#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Knows whether the player must agree to advertisements, and asks. It answers later, between frames.
class Consent {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    struct Request {
        bool underAgeOfConsent = false;
    };

    virtual ~Consent() = default;

    virtual void Update(Request request, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void ShowFormIfRequired(Done dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
};

}  // namespace platform
