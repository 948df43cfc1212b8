/*
 * Implements objects whose methods and static fields are looked up by name at run time.
 * Implementers fill the two maps through the Define functions, and callers reach the entries
 * through Call and GetStatic. A wrong name or listener type throws std::logic_error rather than
 * returning null.
 */
#include "platform/android/AndroidObject.h"

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

AndroidHandle AndroidObject::Describing(std::string className, std::string text) {
    auto object = std::make_shared<AndroidObject>(std::move(className));
    object->Define("toString", [text = std::move(text)](const AndroidArgs&) { return text; });
    return object;
}

AndroidValue AndroidObject::Call(std::string_view method, const AndroidArgs& args) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = mMethods.find(method);
    if (found == mMethods.end())
        throw std::logic_error(fmt::format("{} has no method {}", mClassName, method));
    return found->second(args);
}

const AndroidValue& AndroidObject::GetStatic(std::string_view field) const {
    const auto found = mFields.find(field);
    if (found == mFields.end()) throw std::logic_error(fmt::format("{} has no field {}", mClassName, field));
    return found->second;
}

void AndroidObject::Define(std::string method, Method body) {
    // Defining a name again replaces the earlier body.
    mMethods[std::move(method)] = std::move(body);
}

void AndroidObject::DefineVoid(std::string method, std::function<void(const AndroidArgs&)> body) {
    // Wraps the body so that it fits Method; callers receive the null object as its result.
    Define(std::move(method), [body = std::move(body)](const AndroidArgs& args) {
        body(args);
        return AndroidValue();
    });
}

void AndroidObject::DefineStatic(std::string field, AndroidValue value) {
    mFields[std::move(field)] = std::move(value);
}

AndroidHandle ListenerArgument(const AndroidArgs& args, size_t index, std::string_view interfaceName) {
    const AndroidHandle& listener = Argument<AndroidHandle>(args, index);
    // A proxy carries its interface's name as its class name, so comparing names is the whole type
    // check. The match is exact.
    if (!listener || listener->ClassName() != interfaceName) {
        throw std::logic_error(fmt::format("argument {} does not implement {}", index, interfaceName));
    }
    return listener;
}

}  // namespace platform
