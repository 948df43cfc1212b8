/// The vocabulary of the window system.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"
#include "framework/ui/UIArgs.h"

namespace engine {
class Value;
}

namespace Corvane::UI {

class UIWindowBase;

/// Chooses a window's parent and sorting layer, lowest first.
enum class UIType { GameUI, Fixed, Normal, TopBar, Upper, PopUp };
void ReadField(const Value& value, UIType& out);

enum class UIEvent {
    OnOpen,
    OnOpened,
    OnClose,
    OnClosed,
    OnHide,
    OnShow,
    OnInit,
    OnDestroy,
    OnRefresh,
    OnStartEnterAnim,
    OnCompleteEnterAnim,
    OnStartExitAnim,
    OnCompleteExitAnim,
};

// Readable values for `isPlayAnim`.
inline constexpr bool kAnimated = true;
inline constexpr bool kInstant = false;

/// Hears of a window's transition or event. It takes the window and the arguments, or nothing; an
/// empty one does nothing.
class UICallBack {
public:
    UICallBack() = default;
    template <std::invocable<UIWindowBase&, const UIArgs&> Call>
    UICallBack(Call call) : mCall(std::move(call)) {}
    template <std::invocable Call>
    UICallBack(Call call) {
        if (Action action = std::move(call)) mCall = [action](UIWindowBase&, const UIArgs&) { action(); };
    }

    void operator()(UIWindowBase& window, const UIArgs& args) const {
        if (mCall) mCall(window, args);
    }

private:
    std::function<void(UIWindowBase&, const UIArgs&)> mCall;
};

/// Handed to a window's enter or exit animation, which calls it when it has ended.
using UIAnimCallBack = Action;

/// A class's full name with dots, such as "Corvane.UI.HomePageUI": the key of a window.
std::string ClassKey(const std::type_info& type);
/// What follows the last dot.
std::string ShortClassName(std::string_view key);

}  // namespace Corvane::UI
