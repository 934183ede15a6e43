/*
 * Runs one web transfer on libcurl's multi interface in short steps, driven by repeated calls of
 * Advance. Each step lets curl hand bytes to OnBytes, which passes the status, length and data to
 * the reception, and then looks for a refusal, an end or a stall. Failures leave Advance as
 * exceptions. Address checks and splits the URL beforehand.
 */
#include "platform/desktop/curl_source.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/desktop/owned.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long one poll may go on reading while bytes keep coming.
constexpr std::chrono::milliseconds kPollBudget{2};
constexpr long kMaxRedirects = 5;

// Curl allocates the text. The owner frees it after the copy into the returned string is made, or
// if that copy throws.
std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) throw std::runtime_error("The address is not valid");
    return Owned<char, curl_free>(text).get();
}

class CurlSource : public Reception::Source {
public:
    CurlSource(Reception& reception, const Address& address, const HttpOptions& options,
               std::chrono::milliseconds timeout)
        : reception_(reception), stallTimeout_(options.stallTimeout) {
        Set(CURLOPT_URL, address.url.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // Redirects must keep the scheme of the first address, so one that began with https cannot
        // lead to http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, address.scheme.c_str());
        // The system's certificates are still found in their folder; parsing its one big file would drop frames.
        Set(CURLOPT_CAINFO, options.extraCaFile.empty() ? nullptr : options.extraCaFile.c_str());
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
        Set(CURLOPT_WRITEFUNCTION, &CurlSource::OnBytes);
        // Curl keeps this pointer for the callback, so the object must stay at one address while
        // the transfer is attached.
        Set(CURLOPT_WRITEDATA, this);
        // Attached last, so an option that throws leaves nothing to detach. No bytes move until
        // Advance is called.
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    // The easy handle has to leave the multi handle before either of them is cleaned up.
    ~CurlSource() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    bool Advance() override {
        Read();
        // Checked before curl's own result, which would report the reception's exception only as a
        // general write error.
        if (refusal_) std::rethrow_exception(refusal_);
        int queued = 0;
        if (const CURLMsg* ending = curl_multi_info_read(multi_.get(), &queued)) {
            if (ending->data.result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(ending->data.result));
            // A response without a body never reaches OnBytes, so its status is announced here.
            Announce();
            return true;
        }
        // The time counts from construction until the first byte arrives, so a slow connection or
        // a late answer can also end as a stall.
        if (Clock::now() - lastByte_ > stallTimeout_) throw std::runtime_error("The transfer stalled");
        return false;
    }

private:
    // The option call is variadic and converts nothing, so numbers must be passed as `long`, as in
    // 1L.
    void Set(CURLoption option, auto value) {
        const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    }

    void Read() {
        const Clock::time_point start = Clock::now();
        std::size_t before = 0;
        // Performs at least once, then goes on only while the last round brought bytes and the
        // budget lasts. A fast transfer thus gets several rounds in one poll, and an idle one
        // returns at once.
        do {
            before = reception_.Received();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
        } while (reception_.Received() > before && Clock::now() - start < kPollBudget);
    }

    void Announce() {
        long status = 0;
        curl_off_t length = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Curl gives -1 for an unknown length, which is passed on as 0.
        reception_.Announce(status, std::max<curl_off_t>(length, 0));
    }

    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* source) {
        auto& self = *static_cast<CurlSource*>(source);
        try {
            // Repeated for each block, so that the reception has the status and length before it
            // gets the bytes.
            self.Announce();
            self.reception_.Receive({bytes, count});
            self.lastByte_ = Clock::now();
            return count;
        } catch (...) {  // An exception must not unwind through C.
            self.refusal_ = std::current_exception();
            // Makes curl abort the transfer; Advance then rethrows the stored exception.
            return CURL_WRITEFUNC_ERROR;
        }
    }

    Reception& reception_;
    std::chrono::milliseconds stallTimeout_;
    Clock::time_point lastByte_ = Clock::now();
    std::exception_ptr refusal_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

}  // namespace

Address::Address(const std::string& url) : url(url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // An address that does not parse leaves `scheme` empty and so fails the check below with the
    // same message as a wrong scheme.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    }
    if (scheme != "https" && scheme != "http") throw std::runtime_error("Not a web address: \"" + url + '"');
    host = UrlPart(parsed.get(), CURLUPART_HOST);
    // Decoding turns "/a%20b" into "/a b".
    path = UrlPart(parsed.get(), CURLUPART_PATH, CURLU_URLDECODE);
}

std::unique_ptr<Reception::Source> MakeCurlSource(Reception& reception, const Address& address,
                                                  const HttpOptions& options, std::chrono::milliseconds timeout) {
    return std::make_unique<CurlSource>(reception, address, options, timeout);
}

}  // namespace platform
