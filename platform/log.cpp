/*
 * Hands each line to one sink shared by the whole process, or to the terminal while none is set.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform::Log {
namespace {

// Built on first use, so that static initialisers elsewhere can already log.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else {
        TerminalSink(level, line);
    }
}

void TerminalSink(Level level, std::string_view line) {
    if (level == Level::Error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

}  // namespace platform::Log
