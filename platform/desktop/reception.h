#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/descriptor.h"
#include "platform/http.h"

namespace platform {

/// The receiving end of a transfer: it keeps the bytes, in memory or in a file, and the outcome.
class Reception : public Transfer {
public:
    /// Where the bytes come from. It is dropped as soon as the transfer is done.
    class Source {
    public:
        virtual ~Source() = default;
        /// Feeds the reception and returns whether the body is complete. Throws when the transfer has failed.
        virtual bool Advance() = 0;
    };

    /// Without a path the body stays in memory.
    Reception(std::optional<std::string> path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}
    ~Reception() override { Close(); }

    bool Done() const override { return !source_; }
    const std::string& Error() const override { return error_; }
    bool IsDiskFailure() const override { return isDiskFailure_; }
    int Status() const override { return status_; }
    float Progress() const override;
    const std::string& Body() const override { return body_; }
    void Cancel() override;

    void Start(std::unique_ptr<Source> source) { source_ = std::move(source); }
    void Poll();
    void Fail(std::string error);

    /// For the source: the reply's status, and its length or 0. Throws when either is unacceptable.
    void Announce(int status, std::size_t length);
    /// For the source. Throws when the body grows too large or cannot be stored.
    void Receive(std::string_view bytes);
    std::size_t Received() const { return received_; }

private:
    void RequireFits(std::size_t length) const;
    std::string PartPath() const { return *path_ + kUnfinishedSuffix; }
    Descriptor& Part();
    /// Runs a step that stores the body, noting a failure as the disk's.
    void Store(const std::function<void()>& step);
    void Commit();
    void Close();

    std::optional<std::string> path_;
    std::size_t maxBytes_;
    std::unique_ptr<Source> source_;
    std::optional<Descriptor> part_;
    std::string body_;
    std::string error_;
    bool isDiskFailure_ = false;
    int status_ = 0;
    std::size_t length_ = 0;
    std::size_t received_ = 0;
};

}  // namespace platform
