/*
 * Stands in for the system's share sheet: it records each item and shows it on a screen.
 */
#pragma once

#include <set>
#include <vector>

#include "app/stand_ins/switchboard.h"
#include "platform/share_sheet.h"

namespace Corvella::Scripts {

/// Shows the text and the file, and sends them nowhere.
class StandInShareSheet final : public platform::ShareSheet {
public:
    explicit StandInShareSheet(Switchboard& switchboard) : switchboard_(switchboard) {}

    bool HasApplication(const std::string& identifier) const override { return applications.contains(identifier); }
    void Share(const Item& item) override {
        // Recorded before the answer is looked at, so a share that fails to open is listed too,
        // though nothing reports the failure to the caller.
        shared.push_back(item);
        if (opening == Answer::Succeed) switchboard_.Present("Share", item.text + "\n\n" + item.file, [](bool) {});
    }

    Answer opening = Answer::Succeed;
    // Empty at first, so HasApplication answers false until identifiers are added.
    std::set<std::string> applications;
    std::vector<Item> shared;

private:
    Switchboard& switchboard_;
};

}  // namespace Corvella::Scripts
