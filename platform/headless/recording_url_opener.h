#pragma once

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace platform {

/// Opens nothing, and remembers what it would have opened.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

private:
    void Launch(const std::string& url) override { opened.push_back(url); }
};

}  // namespace platform
