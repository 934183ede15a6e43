#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

/// A request on its way, or its outcome. It only changes in `Http::Poll` and `Cancel`.
class Transfer {
public:
    virtual ~Transfer() = default;

    virtual bool Done() const = 0;
    /// The whole body came, with a status in the 200s.
    bool Succeeded() const { return Done() && Error().empty(); }
    /// Why it failed; empty until it does.
    virtual const std::string& Error() const = 0;
    /// Whether it failed because the disk would not take a download's file, rather than for the network or the reply.
    virtual bool IsDiskFailure() const = 0;
    /// The HTTP status, or 0 when there was no reply.
    virtual int Status() const = 0;
    /// From 0 to 1. It stays at 0 until the end when the server gives no length.
    virtual float Progress() const = 0;
    /// What `Http::Get` received.
    virtual const std::string& Body() const = 0;
    /// Makes an unfinished transfer fail now.
    virtual void Cancel() = 0;
};

/// Dropping the last handle cancels the transfer.
using TransferHandle = std::shared_ptr<Transfer>;

/// Added to the path of a download while it runs. Only a crash leaves such a file behind.
inline constexpr char kUnfinishedSuffix[] = ".part";

/// GET requests over HTTPS or HTTP that never block. An empty or unusable address is done, and failed, at once.
class Http {
public:
    virtual ~Http() = default;

    [[nodiscard]] virtual TransferHandle Get(const std::string& url) = 0;
    /// The file at `path` appears, or is replaced, only when the transfer succeeds.
    [[nodiscard]] virtual TransferHandle Download(const std::string& url, const std::string& path) = 0;
    /// Moves every transfer on. Call it once a frame.
    virtual void Poll() = 0;
    /// Whether any transfer is unfinished.
    virtual bool Busy() const = 0;
};

/// A name that no server can have. Requests to it are answered from `HttpOptions::hostFolder`.
inline constexpr char kLocalFileHost[] = "files.hollivar.invalid";

struct HttpOptions {
    std::string hostFolder;
    /// How many polls an answer from `hostFolder` is spread over, so that its progress can be seen.
    int hostPolls = 120;
    /// Certificates to trust besides the system's.
    std::string extraCaFile;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds getTimeout{30'000};
    /// The longest that any transfer may go without receiving a byte.
    std::chrono::milliseconds stallTimeout{15'000};
    std::size_t maxGetBytes = 8 << 20;
    std::size_t maxDownloadBytes = 128 << 20;
};

std::unique_ptr<Http> MakeHttp(HttpOptions options);

}  // namespace platform
