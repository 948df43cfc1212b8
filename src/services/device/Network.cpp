/*
 * Builds the envelope for game requests and unpacks replies of the same form. Outgoing data is
 * joined with the player and device details, turned into JSON, stripped of spaces, encrypted and
 * placed under "content". ResponseHandle goes the other way and separates errors of the envelope,
 * which end the handling, from errors inside the content, which still reach the callback.
 */
#include "services/device/Network.h"

#include <algorithm>

#include "framework/cipher/Encrypter.h"
#include "framework/core/LogManager.h"
#include "framework/utils/StringTool.h"
#include "player/GlobalInfo.h"
#include "player/UserProxy.h"
#include "services/device/BasePlatform.h"

namespace TileGame::Scripts {
namespace {

constexpr int kApiVersion = 2;

// The leading slash makes a match begin at a path segment. Addresses are compared by their ending,
// so one with a query, such as "/api/login?x=1", does not match.
constexpr std::string_view ignoreSessionUrl[] = {
    "/api/login",     "/api/login_all", "/api/native_login",   "/api/bi/log_event",
    "/api/log_error", "/api/version",   "/api/pre_check_user",
};

const Encrypter& encrypter() {
    // Built on first use and shared by both directions, so requests and replies go through the
    // same settings.
    static const Encrypter instance;
    return instance;
}

/// The reply's content, enciphered as a request's is. Throws `DataError` with what is wrong.
Value ReadContent(std::string_view responseStr) {
    const Value reply = Value::FromJson(responseStr);
    // Tested before "error", so a reply that has only an error is reported as empty.
    if (!reply.Find("content")) throw DataError("收到服务器返回为空");
    if (const Value* error = reply.Find("error")) throw DataError(error->ToJson());
    Value content = Value::FromJson(encrypter().Decrypt(reply["content"].AsString()));
    if (!content.IsMap()) throw DataError("the content is not an object");
    return content;
}

}  // namespace

void Network::InitNetwork() {
    LogManager::Log("initNetwork ");
}

Value Network::FillCommonProcotolData(const Value& data) {
    const BasePlatform& device = BasePlatform::Instance();
    const std::string version = std::to_string(GlobalInfo::versionNum);
    // These fields sit inside the encrypted part; only apiVersion and debug remain readable
    // outside it.
    const Value inner = Value::Map{
        {"userId", Player().UserId()}, {"clientId", device.GetDeviceId()},           {"version", version},
        {"gameVersion", version},      {"deployPlatform", device.GetPlatformName()}, {"data", data}};
    return Value::Map{{"apiVersion", kApiVersion},
                      {"debug", 0},
                      {"content", encrypter().Encrypt(StringTool::RemoveSpace(inner.ToJson()))}};
}

std::string Network::MakeEncodedData(const Value& data) {
    return FillCommonProcotolData(data).ToJson();
}

Routine Network::SendPost(std::string /*url*/, Value /*data*/, ResponseAction /*callbackAction*/) {
    co_await WaitNextFrame();
}

Routine Network::SendPreCheckPost() {
    co_await WaitNextFrame();
}

void Network::HandleError(std::string_view errorInfo) {
    LogManager::LogError("NetWork ERROR:", errorInfo);
}

void Network::ResponseHandle(std::string_view responseStr, const ResponseAction& responseAction) {
    Value content;
    try {
        content = ReadContent(responseStr);
    } catch (const DataError& failure) {
        // The callback is not told about this failure, so a caller waiting for it gets no answer.
        HandleError(failure.what());
        return;
    }
    std::optional<std::string> errorText;
    if (const Value* error = content.Find("error")) {
        // Kept as JSON, so a string error "x" arrives with its quotation marks.
        errorText = error->ToJson();
        HandleError(*errorText);
    }
    // Called outside the try block, so a DataError thrown by the callback itself is not mistaken
    // for a bad reply.
    if (responseAction) responseAction(content, errorText);
}

bool SessionHelper::IsIgnoreSessionUrl(std::string_view url) {
    return std::ranges::any_of(ignoreSessionUrl,
                               [url](std::string_view path) { return url.ends_with(path); });
}

}  // namespace TileGame::Scripts
