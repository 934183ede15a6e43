/*
 * Starts transfers and moves them on when polled. Start ties each Reception to a source: a local
 * folder when the address names kLocalFileHost, curl otherwise. PolledHttp::Poll then polls each
 * unfinished Reception, which asks its source to Advance and takes in what the source feeds it.
 * PolledHttp holds only weak pointers, so dropping the last handle ends a transfer.
 */
#include "platform/http.h"

#include <algorithm>
#include <vector>

#include "platform/archive.h"
#include "platform/desktop/curl_source.h"

namespace platform {
namespace {

/// Answers as a static file host would, a slice of the file at each poll.
class FolderSource : public Reception::Source {
public:
    FolderSource(Reception& reception, const Address& address, const HttpOptions& options)
        : reception_(reception), polls_(std::max(1, options.hostPolls)) {
        const auto folder = OpenFolders({options.hostFolder});
        // Without its leading slash the path is relative, as the archive demands.
        const std::string name = address.path.substr(1);
        if (folder->Contains(name)) file_ = folder->Read(name);
    }

    bool Advance() override {
        // For a missing file Announce throws on the 404, so the lines below run only when file_ is
        // set.
        reception_.Announce(file_ ? 200 : 404, file_ ? file_->size() : 0);
        // Multiplying before dividing puts the last end exactly at the file's size: 10 bytes in 4
        // polls end at 2, 5, 7 and 10.
        const std::size_t end = file_->size() * ++pollsDone_ / polls_;
        reception_.Receive(std::string_view(*file_).substr(0, end).substr(reception_.Received()));
        return pollsDone_ == polls_;
    }

private:
    Reception& reception_;
    int polls_;
    int pollsDone_ = 0;
    std::optional<std::string> file_;
};

class PolledHttp : public Http {
public:
    explicit PolledHttp(HttpOptions options) : options_(std::move(options)) {}

    TransferHandle Get(const std::string& url) override {
        return Start(url, std::make_shared<Reception>(std::nullopt, options_.maxGetBytes), options_.getTimeout);
    }

    TransferHandle Download(const std::string& url, const std::string& path) override {
        return Start(url, std::make_shared<Reception>(path, options_.maxDownloadBytes), {});
    }

    void Poll() override {
        // The sweep comes first, because lock() on an expired transfer would give null below.
        std::erase_if(transfers_, IsOver);
        for (const auto& transfer : transfers_) transfer.lock()->Poll();
    }

    bool Busy() const override { return !std::ranges::all_of(transfers_, IsOver); }

private:
    static bool IsOver(const std::weak_ptr<Reception>& transfer) {
        return transfer.expired() || transfer.lock()->Done();
    }

    TransferHandle Start(const std::string& url, std::shared_ptr<Reception> reception,
                         std::chrono::milliseconds timeout) {
        try {
            const Address address(url);
            reception->Start(address.host == kLocalFileHost
                                 ? std::make_unique<FolderSource>(*reception, address, options_)
                                 : MakeCurlSource(*reception, address, options_, timeout));
            transfers_.push_back(reception);
        } catch (const std::exception& error) {
            // A bad address or a source that cannot be made still yields a handle, already done
            // and holding the error.
            reception->Fail(error.what());
        }
        return reception;
    }

    HttpOptions options_;
    std::vector<std::weak_ptr<Reception>> transfers_;
};

}  // namespace

std::unique_ptr<Http> MakeHttp(HttpOptions options) { return std::make_unique<PolledHttp>(std::move(options)); }

}  // namespace platform
