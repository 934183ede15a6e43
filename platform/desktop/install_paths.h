#pragma once

#include <string>

/// Where this build's own files are. No path ends in a slash.
namespace platform::InstallPaths {

/// The content that is written by hand.
std::string Content();
/// The content that the build bakes.
std::string BakedContent();
/// What a file host would serve.
std::string Host();

/// Throws, in one line that says how to make them, when the folders that the build bakes are not there.
void RequireBaked();

}  // namespace platform::InstallPaths
