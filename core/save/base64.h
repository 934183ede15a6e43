#pragma once

#include <string>
#include <string_view>

namespace Corvella::Scripts {

/// Base64 in the standard alphabet, padded, on one line.
std::string EncryptString(std::string_view text);
/// Throws when the text is not Base64. White space is skipped.
std::string DecryptString(std::string_view text);

}  // namespace Corvella::Scripts
