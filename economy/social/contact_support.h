#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Prepares mails to the studio and hands them to the player's mail program.
class ContactSupport : public Component {
public:
    static void Describe(Type<ContactSupport>& type);
    static inline Ref<ContactSupport> Instance;

    void SendMail();
    void SendMailComingSoon();
    static void OpenLink(std::string_view link);
    static std::string MyEscapeURL(std::string text) { return text; }

    void OnCreate() override { Instance = this; }
};

}  // namespace Corvella::Scripts
