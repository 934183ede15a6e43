#pragma once

#include "core/prelude.h"
#include "core/time/date_text.h"

namespace Corvella::Scripts {

/// The game's clock: set by the time service, or failing that by the device, and moved on by game time.
class ServerTime : public Component {
public:
    static inline Ref<ServerTime> Instance;
    /// Raised at the end of every fetch, successful or not.
    static inline Event<> OnDateReceived;

    static void Describe(Type<ServerTime>& type);

    /// Starts a fetch.
    void GetServerTime();
    std::string ServerTimeValue() const { return DateText(serverTime); }

    void OnCreate() override;
    void OnEnable() override;
    void OnFocus(bool focused) override;
    void OnUpdate() override;

    DateTime serverTime;
    bool dateReceived = false;
    bool isServerDataReceived = false;
    int ServerPingCount = 0;

private:
    Routine Fetch();
};

}  // namespace Corvella::Scripts
