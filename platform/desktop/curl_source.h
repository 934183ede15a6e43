#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/desktop/reception.h"

namespace platform {

struct Address {
    /// Throws unless `url` is a well-formed http or https address.
    explicit Address(const std::string& url);

    std::string url;
    std::string scheme;
    std::string host;
    std::string path;  ///< Decoded, and starting with a slash.
};

/// Fetches from the network. A `timeout` of 0 sets no limit on the transfer as a whole.
std::unique_ptr<Reception::Source> MakeCurlSource(Reception& reception, const Address& address,
                                                  const HttpOptions& options, std::chrono::milliseconds timeout);

}  // namespace platform
