#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` from now on. Without one, lines go to `TerminalSink`.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);
/// Shows errors on the terminal and drops the rest.
void TerminalSink(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::Log
