/*
 * Writes log lines to a file that starts afresh at each run, and again when the next line would
 * pass the size limit.
 */
#include "platform/desktop/log_file.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace platform {
namespace {

// Indexed by the number of the Log::Level, so the order must match that enumeration.
constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};

/// Never throws: a full disk must not stop the game.
class LogFile {
public:
    LogFile(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) { StartAfresh(); }

    void Write(Log::Level level, std::string_view text) {
        const std::string line = fmt::format("{:%F %T} {}: {}\n", fmt::gmtime(std::time(nullptr)),
                                             kLevelNames[static_cast<int>(level)], text.substr(0, maxBytes_ / 2));
        if (size_ + line.size() > maxBytes_) StartAfresh();
        file_ << line << std::flush;
        size_ += line.size();
    }

private:
    void StartAfresh() {
        // Replaces an earlier ".old" file. The result is ignored, since a first run has nothing to
        // move.
        std::rename(path_.c_str(), (path_ + ".old").c_str());
        file_ = std::ofstream(path_);
        size_ = 0;
    }

    std::string path_;
    std::size_t maxBytes_;
    std::size_t size_ = 0;
    std::ofstream file_;
};

}  // namespace

Log::Sink MakeLogFile(std::string path, std::size_t maxBytes) {
    // Shared, so that copies of the sink use one stream and one byte count.
    return [file = std::make_shared<LogFile>(std::move(path), maxBytes)](Log::Level level, std::string_view line) {
        file->Write(level, line);
        Log::TerminalSink(level, line);
    };
}

}  // namespace platform
