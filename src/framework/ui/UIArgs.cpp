/*
 * Turns string literals and views into owned strings, since `std::any_cast` matches exact types
 * and a view may outlive its text.
 */
#include "framework/ui/UIArgs.h"

#include <string>

namespace Corvane::UI {

UIArgs::UIArgs(std::initializer_list<std::any> values) : mValues(values) {
    for (std::any& value : mValues) {
        if (const auto* literal = std::any_cast<const char*>(&value)) {
            value = std::string(*literal);
        } else if (const auto* view = std::any_cast<std::string_view>(&value)) {
            value = std::string(*view);
        }
    }
}

}  // namespace Corvane::UI
