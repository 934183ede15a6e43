/*
 * Serves canned replies over HTTP or HTTPS from a thread of its own, including replies that stall,
 * break off or hide their length. Serve fills a map that the request handlers read under the same
 * mutex, so replies can be changed while the server runs. A stalled handler sleeps on a shared
 * flag, which the destructor raises before it stops the server and joins the thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/desktop/owned.h"
#include "tools/driver/temp_folder.h"

namespace {

using platform::Owned;

constexpr char kHost[] = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    // Valid from an hour ago until an hour from now, so it has begun even for a clock that is
    // slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same, so a client that is given this certificate as its CA file
    // can verify the server with it.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    // The signature covers the fields set above, so it has to come after all of them.
    X509_sign(certificate, key.get(), EVP_sha256());
    PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

class LoopbackServer::Running {
public:
    explicit Running(Scheme scheme)
        : server_(scheme == Https ? MakeSecureServer(CaFile()) : std::make_unique<httplib::Server>()) {
        // One request per connection, so no worker is held by an idle connection waiting for
        // another.
        server_->set_keep_alive_max_count(1);
        // ReplyTo returns a copy and releases the lock before Answer runs, so a stalled reply
        // blocks neither Serve nor other requests.
        server_->Get(".*", [this](const auto& request, auto& response) { Answer(ReplyTo(request.path), response); });
        const int port = server_->bind_to_any_port(kHost);
        origin_ = std::string(scheme == Https ? "https://" : "http://") + kHost + ':' + std::to_string(port);
        // listen_after_bind blocks until the server is stopped, hence the thread. The constructor
        // then waits until the server runs, because stop() has an effect only on a running one.
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~Running() {
        // Wakes the stalled handlers first: the listening thread cannot finish, nor be joined,
        // while a worker still sleeps.
        stopping_ = true;
        stopping_.notify_all();
        server_->stop();
    }

    void Serve(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }

    const std::string& Origin() const { return origin_; }
    std::string CaFile() const { return folder_ / "certificate.pem"; }

private:
    Reply ReplyTo(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return replies_.contains(path) ? replies_.at(path) : Reply{.body = "Not found", .status = 404};
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        constexpr char kType[] = "application/octet-stream";
        // A redirect takes precedence over the status, the body and the fault.
        if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);
        response.status = reply.status;
        switch (reply.fault) {
            case Fault::None: return response.set_content(reply.body, kType);
            // Holds the worker, and so the response, until the server is destroyed. If the flag is
            // already up, the wait returns at once.
            case Fault::NeverAnswers: return stopping_.wait(false);
            case Fault::HidesLength:
                // Chunked encoding carries no Content-Length. The reply is captured by copy
                // because the provider runs after Answer has returned.
                return response.set_chunked_content_provider(kType, [reply](std::size_t, httplib::DataSink& sink) {
                    sink.write(reply.body.data(), reply.body.size());
                    sink.done();
                    return true;
                });
            case Fault::StallsHalfway:
            case Fault::CutsHalfway:
                // Announces the full length but sends half: of a body of 10 bytes, 5 arrive.
                // Returning false then breaks the connection off, at once or, for a stall, when
                // the server is destroyed.
                return response.set_content_provider(reply.body.size(), kType, [this, reply](auto, auto, auto& sink) {
                    sink.write(reply.body.data(), reply.body.size() / 2);
                    if (reply.fault == Fault::StallsHalfway) stopping_.wait(false);
                    return false;
                });
        }
    }

    // Declared before server_, whose initializer already writes the certificate into this folder.
    TempFolder folder_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    // Declared last, so it is joined before the server that it runs is destroyed.
    std::jthread thread_;
};

LoopbackServer::LoopbackServer(Scheme scheme) {
    // Keeps clients that obey proxy settings in the environment from sending loopback requests to
    // a proxy. It stays set for the whole process.
    setenv("no_proxy", kHost, true);
    running_ = std::make_unique<Running>(scheme);
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::Serve(const std::string& path, Reply reply) { running_->Serve(path, std::move(reply)); }
std::string LoopbackServer::Url(const std::string& path) const { return running_->Origin() + path; }
std::string LoopbackServer::CaFile() const { return running_->CaFile(); }
