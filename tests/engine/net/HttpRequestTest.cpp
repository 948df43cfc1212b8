#include <gmock/gmock.h>

#include "engine/net/HttpRequest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class Http : public testing::Test {
protected:
    Http() {
        mServer.http.Get("/file",
                         [](const auto&, auto& answer) { answer.set_content("0123456789", "text/plain"); });
        mServer.http.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/file"); });
        mServer.http.Get("/local",
                         [](const auto&, auto& answer) { answer.set_redirect("file:///dev/null"); });
        mServer.http.Get("/dropped", [](const auto&, auto& answer) {
            answer.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123", 4);
                return false;
            });
        });
        mAddress = mServer.Start();
    }

    std::unique_ptr<HttpRequest> Fetch(const std::string& path, HttpOptions options = {}) const {
        auto request = std::make_unique<HttpRequest>(mAddress + path, std::move(options));
        EXPECT_TRUE(support::PollUntil([&] { return request->Poll(); }));
        return request;
    }

private:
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
    EXPECT_NE(Fetch("file", {.onData = [](std::string_view) { return false; }})->Error(), "");
}

}  // namespace
}  // namespace engine
