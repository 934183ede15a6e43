#pragma once

#include <string>

namespace platform {

/// Passes a file and a text to another application, which takes the focus from the game meanwhile.
class ShareSheet {
public:
    struct Item {
        std::string file;
        std::string text;
        std::string subject = "";
        std::string application = "";  ///< Without one, the player chooses.
    };

    virtual ~ShareSheet() = default;

    virtual bool HasApplication(const std::string& identifier) const = 0;
    virtual void Share(const Item& item) = 0;
};

}  // namespace platform
