#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
enum class AdEvent { Paid, Impression, Clicked, Opened, Closed, Failed };

struct AdReward {
    std::string type;
    int amount = 0;
};

/// A loaded advertisement, good for one showing.
class FullScreenAd {
public:
    struct Listener {
        std::function<void(AdEvent)> happened;
        /// Only for a rewarded video that was watched to its end.
        std::function<void(const AdReward&)> rewarded;
    };

    virtual ~FullScreenAd() = default;

    virtual std::string Response() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

/// The ad network that is asked first. It answers later, between frames.
class PrimaryAds {
public:
    struct Adapter {
        std::string name;
        bool ready = false;
    };
    using Status = std::optional<std::vector<Adapter>>;
    /// With an ad, with an error or, from a confused network, with neither.
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error)>;

    virtual ~PrimaryAds() = default;

    virtual void Initialize(std::function<void(const Status&)> done) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, Loaded loaded) = 0;
};

}  // namespace platform
