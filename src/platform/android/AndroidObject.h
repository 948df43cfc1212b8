/// An object or class of the Android runtime, called by method name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Lifetime.h"

namespace platform {

class AndroidObject;
using AndroidHandle = std::shared_ptr<AndroidObject>;
/// What crosses the bridge. The default is the null object; an `Action` is a runnable.
using AndroidValue = std::variant<AndroidHandle, bool, int, std::string, engine::Action>;
using AndroidArgs = std::vector<AndroidValue>;

class AndroidObject {
public:
    using Method = std::function<AndroidValue(const AndroidArgs&)>;

    explicit AndroidObject(std::string className) : mClassName(std::move(className)) {}
    AndroidObject(const AndroidObject&) = delete;
    AndroidObject& operator=(const AndroidObject&) = delete;
    virtual ~AndroidObject() = default;

    /// An object that is only good for its "toString", such as an error or an event.
    static AndroidHandle Describing(std::string className, std::string text);

    /// For an interface proxy, the name of the interface.
    const std::string& ClassName() const { return mClassName; }

    /// Calls a method (a static one on a class). Throws when there is none of that name.
    AndroidValue Call(std::string_view method, const AndroidArgs& args = {}) const;
    template <class Result>
    Result Call(std::string_view method, const AndroidArgs& args = {}) const {
        return std::get<Result>(Call(method, args));
    }
    /// Throws when there is no such field.
    const AndroidValue& GetStatic(std::string_view field) const;

    // For whoever implements the object; before it is shared with another thread.
    void Define(std::string method, Method body);
    void DefineVoid(std::string method, std::function<void(const AndroidArgs&)> body);
    void DefineStatic(std::string field, AndroidValue value);

private:
    std::string mClassName;
    std::map<std::string, Method, std::less<>> mMethods;
    std::map<std::string, AndroidValue, std::less<>> mFields;
};

/// The argument at `index`; throws when it is missing or of another type.
template <class T>
const T& Argument(const AndroidArgs& args, size_t index) {
    return std::get<T>(args.at(index));
}

/// The same for a listener, which must implement the named interface.
AndroidHandle ListenerArgument(const AndroidArgs& args, size_t index, std::string_view interfaceName);

}  // namespace platform
