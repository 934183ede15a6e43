#pragma once

#include <functional>
#include <string>

namespace platform {

/// The ad network that fills in when the primary one has nothing. It answers later, between frames.
class FallbackAds {
public:
    static constexpr const char* INTERSTITIAL_VIDEO_PLACEMENT = "Interstitial_Android";
    static constexpr const char* REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";

    enum class Event { Loaded, LoadFailed, ShowStarted, ShowClicked, ShowCompleted, ShowFailed };

    struct Report {
        Event event;
        std::string placement;
        std::string code = "";  ///< Of a failure, or how a showing ended: "COMPLETED" or "SKIPPED".
        std::string message = "";
    };

    struct Listener {
        std::function<void()> initialized;
        std::function<void(const std::string& error)> initializeFailed;
        std::function<void(const Report&)> reported;
    };

    virtual ~FallbackAds() = default;

    virtual bool IsSupported() const = 0;
    virtual void SetMetadata(const std::string& category, const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace platform
