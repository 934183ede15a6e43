/*
 * Builds mails to the studio as `mailto:` links and opens them. Both mail methods put the app's
 * version into the text, one with the screen's size and the other with the player's progress, and
 * pass through `OpenMail` to `OpenLink`. There the link is escaped, logged, held to a maximum
 * length and given to the platform.
 */
#include "economy/social/contact_support.h"

#include "core/save/areas.h"
#include "core/save/player_progress_data.h"
#include "core/settings/service_settings.h"
#include "core/text/localization_service.h"
#include "economy/global_manager.h"
#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "engine/data/type.h"
#include "engine/draw/screen.h"
#include "platform/device.h"
#include "platform/url_opener.h"

namespace Corvella::Scripts {
namespace {

// Compared with the link after escaping, when each space already takes three bytes.
constexpr std::size_t kLongestLink = 10000;

void OpenMail(std::string_view mailbox, std::string_view subject, std::string_view body) {
    ContactSupport::OpenLink(fmt::format("mailto:{}?subject={}&body={}", mailbox, subject, body));
}

}  // namespace

void ContactSupport::Describe(Type<ContactSupport>& type) {
    type.Operation("SendMail", &ContactSupport::SendMail)
        .Operation("SendMailComingSoon", &ContactSupport::SendMailComingSoon);
}

void ContactSupport::SendMail() {
    OpenMail(ServiceSettings::Load().supportMailbox, "HOLLIVAR - INGAME SUPPORT MAIL",
             fmt::format("Version : {}\nResolution : {}x{}\n\n\n{}", Services().device->AppVersion(), Screen::Width(),
                         Screen::Height(), Translate("pleasewrite")));
}

void ContactSupport::SendMailComingSoon() {
    // Records that the mail was asked for. Whether the player goes on to send it is not known
    // here.
    GlobalManager::Instance->isComingSoonMailedOnce = true;
    // The last completed area is the one before the current one, which relies on the enum
    // numbering areas in playing order: with area 5 current, area 4 is named.
    const auto completed = static_cast<AREAS>(static_cast<int>(Record().CurrentAreaID()) - 1);
    OpenMail(ServiceSettings::Load().contactMailbox,
             fmt::format("HOLLIVAR - {} |  | Completed : {}-{} | {}", Services().device->AppVersion(),
                         NameOf(completed), Record().MatchLevelNum(), Translate("pleasemail")),
             Translate("pleasemail") + "\n\n" + Translate("pleasewrite"));
}

void ContactSupport::OpenLink(std::string_view link) {
    std::string escaped;
    for (const char letter : link) escaped += letter == ' ' ? "%20" : std::string(1, letter);
    Log::Info("Opening link: {}", escaped);
    // A longer link is cut to its first 10000 bytes and marked with `-X`, so at most 10002 bytes
    // are opened.
    Services().urls->Open(escaped.size() > kLongestLink ? escaped.substr(0, kLongestLink) + "-X" : escaped);
}

}  // namespace Corvella::Scripts
