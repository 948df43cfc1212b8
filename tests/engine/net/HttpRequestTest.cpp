/*
 * Fetches from a web server on this machine to check redirects, ranges, streaming and error texts,
 * then tests the redirect rule alone on pairs of addresses. The fixture registers the server's
 * answers, starts it and polls each request to its end. The server notes the Host header of each
 * request for the file, which shows whether a refused redirect was sent after all.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "engine/core/Settings.h"
#include "engine/net/HttpRequest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class Http : public testing::Test {
protected:
    Http() {
        mServer.http.Get("/file", [this](const auto& question, auto& answer) {
            // The server answers on threads of its own while the test reads the list, so both
            // sides take the mutex.
            const std::lock_guard lock(mMutex);
            mHosts.push_back(question.get_header_value("Host"));
            answer.set_content("0123456789", "text/plain");
        });
        mServer.http.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/file"); });
        mServer.http.Get("/local",
                         [](const auto&, auto& answer) { answer.set_redirect("file:///dev/null"); });
        mServer.http.Get("/dropped", [](const auto&, auto& answer) {
            // Promises 100 bytes but gives 4 and then stops, so the client sees a body cut short.
            answer.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123", 4);
                return false;
            });
        });
        mAddress = mServer.Start();
        // Added after the start because it needs the port. What follows the last colon of the
        // address, such as ":8080/", brings the port and the slash before "file".
        mServer.http.Get("/away", [this](const auto&, auto& answer) {
            answer.set_redirect("http://localhost" + mAddress.substr(mAddress.rfind(':')) + "file");
        });
    }

    std::unique_ptr<HttpRequest> Fetch(const std::string& path, HttpOptions options = {}) const {
        auto request = std::make_unique<HttpRequest>(mAddress + path, std::move(options));
        // A request that does not finish in time fails the test here but is still returned.
        EXPECT_TRUE(support::PollUntil([&] { return request->Poll(); }));
        return request;
    }

    /// The host named by each request for the file.
    std::vector<std::string> Hosts() {
        const std::lock_guard lock(mMutex);
        return mHosts;
    }

private:
    std::mutex mMutex;
    std::vector<std::string> mHosts;
    support::LoopbackServer mServer;
    std::string mAddress;
};

TEST_F(Http, FollowsARedirectToTheBody) {
    const auto request = Fetch("moved");
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "0123456789");
}

TEST_F(Http, StreamsARangeToTheHandler) {
    std::string received;
    const auto request =
        Fetch("file", {.headers = {"Range: bytes=4-"}, .onData = [&](std::string_view bytes) {
                           received += bytes;
                           return true;
                       }});
    EXPECT_EQ(request->Status(), 206);
    EXPECT_EQ(received, "456789");
    EXPECT_EQ(request->DownloadedBytes(), 6U);
    EXPECT_EQ(request->Body(), "");
}

TEST_F(Http, EveryFailureHasAnErrorText) {
    for (const char* path : {"absent", "dropped", "local"}) EXPECT_NE(Fetch(path)->Error(), "") << path;
    // A handler that returns false ends the transfer, which counts as a failure.
    EXPECT_NE(Fetch("file", {.onData = [](std::string_view) { return false; }})->Error(), "");
}

TEST_F(Http, ARedirectToAnotherHostIsRefusedBeforeItIsSentUnlessTheSettingsNameIt) {
    const auto refused = Fetch("away");
    EXPECT_EQ(refused->Error(), "a redirect may not lead to the host localhost");
    EXPECT_TRUE(refused->Refused());
    // The file was never asked for, so the refusal came before the second request.
    EXPECT_THAT(Hosts(), testing::IsEmpty());

    // Written in mixed case to show that hosts are compared without regard to it.
    Settings::Set("downloads.redirectHosts", Value(Value::List{"LocalHost"}));
    const auto followed = Fetch("away");
    EXPECT_EQ(followed->Error(), "");
    EXPECT_EQ(followed->Body(), "0123456789");
    EXPECT_THAT(Hosts(), testing::ElementsAre(testing::StartsWith("localhost:")));
}

TEST(HttpRedirect, KeepsToHttpsOnceThereAndToTheHostsAllowed) {
    const std::vector<std::string> hosts = {"content.example", "mirror.example"};
    const std::pair<const char*, const char*> kAllowed[] = {
        {"https://content.example/a", "https://content.example/b"},
        {"https://content.example/a", "https://MIRROR.example:8443/b"},
        {"http://content.example/a", "https://content.example/b"},
        {"http://content.example/a", "http://content.example:81/b"},
    };
    for (const auto& [from, to] : kAllowed) EXPECT_EQ(RedirectFault(from, to, hosts), "") << to;

    // The third pair begins with an allowed host but belongs to another one, so comparing
    // beginnings would let it through. The last lacks its closing bracket.
    const std::tuple<const char*, const char*, const char*> kRefused[] = {
        {"https://content.example/a", "http://content.example/b", "from https may lead only to https"},
        {"https://content.example/a", "https://other.example/b", "may not lead to the host other.example"},
        {"https://content.example/a", "https://content.example.other.example/b", "may not lead to the host"},
        {"http://content.example/a", "file:///etc/passwd", "only to http or https"},
        {"http://content.example/a", "ftp://content.example/b", "only to http or https"},
        {"http://content.example/a", "http://[::1", "cannot be read"},
    };
    for (const auto& [from, to, reason] : kRefused)
        EXPECT_THAT(RedirectFault(from, to, hosts), testing::HasSubstr(reason)) << to;
}

}  // namespace
}  // namespace engine
