/*
 * Converts window types from data and class types to dotted keys, such as `Corvane::UI::UIManager`
 * to `Corvane.UI.UIManager`.
 */
#include "framework/ui/UITypes.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/Fields.h"

namespace Corvane::UI {

void ReadField(const Value& value, UIType& out) {
    // The cast needs the names in the order of `UIType`.
    out = static_cast<UIType>(ReadChoice(value, {"GameUI", "Fixed", "Normal", "TopBar", "Upper", "PopUp"}));
}

std::string ClassKey(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string key = demangled ? demangled : type.name();
    std::free(demangled);
    for (size_t at = key.find("::"); at != std::string::npos; at = key.find("::", at))
        key.replace(at, 2, ".");
    return key;
}

std::string ShortClassName(std::string_view key) {
    // Without a dot, `npos + 1` wraps to 0 and the whole key is returned.
    return std::string(key.substr(key.rfind('.') + 1));
}

}  // namespace Corvane::UI
