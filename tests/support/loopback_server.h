#pragma once

#include <memory>
#include <string>

/// A real web server on 127.0.0.1. Paths that it was not told to serve give 404.
class LoopbackServer {
public:
    enum Scheme { Http, Https };

    enum class Fault {
        None,
        NeverAnswers,
        StallsHalfway,
        CutsHalfway,
        HidesLength,
    };

    struct Reply {
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        std::string redirectTo;
    };

    explicit LoopbackServer(Scheme scheme = Http);
    ~LoopbackServer();

    /// Sets, or replaces, the reply to a path such as "/a7".
    void Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path = "") const;
    /// The server's self-signed certificate, for `HttpOptions::extraCaFile`.
    std::string CaFile() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};
