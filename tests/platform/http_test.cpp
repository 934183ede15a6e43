/*
 * Runs the HTTP client against local servers and checks what each transfer leaves in its handle
 * and on disk. A test starts transfers, polls the client until it is idle and then reads the
 * handles. Tests that need other limits replace the fixture's client before they start a transfer.
 * The last one asks no server: a reserved host name is answered from a folder.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/files.h"
#include "tests/support/loopback_server.h"
#include "tools/driver/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Fault = LoopbackServer::Fault;

struct HttpTest : Test {
    // Waits for the whole client rather than for one transfer, so transfers started earlier have
    // ended too. The handle is held meanwhile because dropping it would cancel the transfer.
    TransferHandle Finish(TransferHandle transfer) {
        for (; http->Busy(); std::this_thread::sleep_for(1ms)) http->Poll();
        return transfer;
    }

    TempFolder folder;
    Files files{folder.Path()};
    LoopbackServer server{LoopbackServer::Https};
    std::string body = std::string(100'000, 'x');
    // The limit equals the body's 100,000 bytes, so the plain body just fits and one more
    // character is too large.
    HttpOptions options{.extraCaFile = server.CaFile(), .maxDownloadBytes = body.size()};
    std::unique_ptr<Http> http = MakeHttp(options);
};

TEST_F(HttpTest, GetsAndDownloadsThroughARedirect) {
    server.Serve("/file", {body});
    server.Serve("/moved", {.redirectTo = "/file"});
    const TransferHandle get = http->Get(server.Url("/moved"));
    const TransferHandle download = Finish(http->Download(server.Url("/file"), folder / "file"));
    ASSERT_TRUE(get->Succeeded()) << get->Error();
    EXPECT_EQ(get->Status(), 200);
    EXPECT_EQ(get->Body(), body);
    EXPECT_EQ(download->Progress(), 1);
    EXPECT_EQ(files.Read("file"), body);
}

TEST_F(HttpTest, AFailedDownloadLeavesTheOldFileAndNothingElse) {
    LoopbackServer plain;
    LoopbackServer untrusted(LoopbackServer::Https);
    for (LoopbackServer* other : {&plain, &untrusted}) other->Serve("/", {body});
    // The redirects lead to a server without HTTPS, to one whose certificate authority the client
    // was not given, and back to the same address without end.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{body, 404}, "404"},
        {{"", 500}, "500"},
        {{body, 200, Fault::CutsHalfway}, ""},
        {{body + '!'}, "too large"},
        {{body + '!', 200, Fault::HidesLength}, "too large"},
        {{.redirectTo = plain.Url("/")}, "protocol"},
        {{.redirectTo = untrusted.Url("/")}, "certificate"},
        {{.redirectTo = "/file"}, "redirects"},
    };
    files.Write("file", "old");
    for (const auto& [reply, error] : cases) {
        server.Serve("/file", reply);
        const TransferHandle download = Finish(http->Download(server.Url("/file"), folder / "file"));
        EXPECT_THAT(download->Error(), AllOf(Not(IsEmpty()), HasSubstr(error)));
        EXPECT_EQ(files.Read("file"), "old");
        // The listing also catches a partial download left under another name.
        EXPECT_THAT(folder.Names(), ElementsAre("file"));
    }
}

TEST_F(HttpTest, SilentServersTimeOut) {
    server.Serve("/", {.fault = Fault::NeverAnswers});
    http = MakeHttp({.extraCaFile = server.CaFile(), .getTimeout = 1ms, .stallTimeout = 200ms});
    // Started before the Get below, whose Finish polls until both have ended. The 1 ms limit must
    // not end the download, which has to report the stall instead.
    const TransferHandle download = http->Download(server.Url("/"), folder / "file");
    EXPECT_THAT(Finish(http->Get(server.Url("/")))->Error(), HasSubstr("Timeout"));
    EXPECT_THAT(download->Error(), HasSubstr("stalled"));
}

TEST_F(HttpTest, DroppingTheHandleCancels) {
    server.Serve("/", {body, 200, Fault::StallsHalfway});
    TransferHandle download = http->Download(server.Url("/"), folder / "file");
    while (http->Busy() && download->Progress() < 0.5f) http->Poll();
    EXPECT_FALSE(download->Done());
    // No poll follows, so the release itself has to end the transfer and remove what was written.
    download.reset();
    EXPECT_FALSE(http->Busy());
    EXPECT_THAT(folder.Names(), IsEmpty());
}

TEST_F(HttpTest, UnusableAddressesFailAtOnce) {
    for (const char* url : {"", "https://", "example.org/a", "file:///etc/passwd", "ftp://example.org/a"}) {
        // Nothing is polled here, so the failure must be known when Get returns.
        const TransferHandle transfer = http->Get(url);
        EXPECT_TRUE(transfer->Done() && !transfer->Succeeded()) << url;
    }
}

TEST_F(HttpTest, TheReservedHostServesItsFolderSlowlyAndNothingBeyond) {
    std::filesystem::create_directory(folder / "host");
    files.Write("host/a7", body);
    files.Write("secret", "secret");
    http = MakeHttp({.hostFolder = folder / "host", .hostPolls = 4});
    const std::string base = std::string("https://") + kLocalFileHost;

    const TransferHandle get = http->Get(base + "/a7");
    http->Poll();
    // One poll out of four gives 1/4, which a float holds exactly.
    EXPECT_EQ(get->Progress(), 0.25f);
    EXPECT_EQ(Finish(get)->Body(), body);
    // The secret lies beside the host folder. It is asked for by its full path, by a step upwards
    // and by the same step percent-encoded; the last path names the folder itself.
    for (const std::string& path : {'/' + folder / "secret", {"/../secret"}, {"/%2e%2e%2fsecret"}, {"/"}}) {
        EXPECT_EQ(Finish(http->Get(base + path))->Status(), 404) << path;
    }
}

}  // namespace
}  // namespace platform
