/// The envelope of a request to a game server and the check of its reply. The game runs without a
/// server, so nothing is ever sent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/reactive/Routine.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

namespace Network {

/// Gets a reply's content, and the JSON text of the content's "error" if it has one.
using ResponseAction = std::function<void(const Value& content, const std::optional<std::string>& error)>;

void InitNetwork();

/// Wraps a request, enciphered together with who is asking.
Value FillCommonProcotolData(const Value& data);
/// The same as JSON text.
std::string MakeEncodedData(const Value& data);

// Both wait a frame and end; the callback is never called.
Routine SendPost(std::string url, Value data, ResponseAction callbackAction);
Routine SendPreCheckPost();

void HandleError(std::string_view errorInfo);
/// A reply that is malformed, has no content or carries an error is logged, and not passed on.
void ResponseHandle(std::string_view responseStr, const ResponseAction& responseAction);

}  // namespace Network

namespace SessionHelper {

/// Whether the address ends in one of the paths that need no session.
bool IsIgnoreSessionUrl(std::string_view url);

}  // namespace SessionHelper
}  // namespace TileGame::Scripts
