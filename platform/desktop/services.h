#pragma once

#include <memory>

#include "platform/font.h"
#include "platform/speaker.h"
#include "platform/url_opener.h"

namespace platform {

/// Comfortaa Bold. Throws when it is not installed.
std::unique_ptr<Font> MakeFont();

/// Plays WAV and Ogg files, named by their path on disk. It is silent when there is no sound device.
std::unique_ptr<Speaker> MakeSpeaker();

std::unique_ptr<UrlOpener> MakeUrlOpener();

}  // namespace platform
