/*
 * Keeps a running UTC time that starts from the device and is corrected by a web reply. Creation,
 * a return to the foreground and each finished fetch set it outright, and frame updates move it on
 * in between. Enabling and regaining focus both lead to `GetServerTime`, which returns at once
 * while the routine waits for the reply.
 */
#include "core/time/server_time.h"

#include "core/settings/service_settings.h"
#include "core/singleton.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "platform/device.h"
#include "platform/http.h"

namespace Corvella::Scripts {
namespace {

constexpr std::chrono::hours kServiceZone{3};
constexpr int kMostPings = 5;

DateTime DeviceTime() { return Services().device->UtcNow(); }

}  // namespace

void ServerTime::Describe(Type<ServerTime>& type) { type.Operation("GetServerTime", &ServerTime::GetServerTime); }

void ServerTime::OnCreate() {
    if (ClaimLastingInstance(Instance, *this)) serverTime = DeviceTime();
}

void ServerTime::OnEnable() {
    // Limits only the fetches made on enabling: they end after the fifth, or once a reply has been
    // parsed. Focus fetches are not counted.
    if (isServerDataReceived || ServerPingCount >= kMostPings) return;
    ++ServerPingCount;
    GetServerTime();
}

void ServerTime::OnFocus(bool focused) {
    if (!focused) return;
    // Frame time does not cover a stay in the background, so the device's clock fills in until the
    // reply arrives.
    serverTime = DeviceTime();
    GetServerTime();
}

void ServerTime::OnUpdate() {
    serverTime += std::chrono::round<DateTime::duration>(std::chrono::duration<double>(Time::Delta()));
}

void ServerTime::GetServerTime() { StartRoutine(Fetch()); }

Routine ServerTime::Fetch() {
    const auto request = Services().http->Get(ServiceSettings::Load().timeUrl);
    co_await Until([&request] { return request->Done(); });
    const auto reply = request->Succeeded() ? ParseDate(request->Body()) : std::nullopt;
    // The reply runs three hours ahead of the UTC kept here: 15:00 is stored as 12:00. A failed
    // request and an unreadable date both fall back to the device.
    serverTime = reply ? *reply - kServiceZone : DeviceTime();
    if (reply) isServerDataReceived = true;
    // Set even after a fallback; `isServerDataReceived` tells whether the service itself has
    // answered. Both are set before the event, so its listeners can read them.
    dateReceived = true;
    OnDateReceived();
}

}  // namespace Corvella::Scripts
