/// One parameter of an analytics event: a key with a text, an integer or a number.
#pragma once

#include <concepts>

#include "framework/core/Namespaces.h"
#include "platform/tracking/Firebase.h"

namespace Corvane {

class FirebaseParameterWrapper {
public:
    FirebaseParameterWrapper() = default;
    FirebaseParameterWrapper(std::string key, std::string_view value) : mParameter{std::move(key), value} {}
    /// Yes and no are the integers 1 and 0.
    FirebaseParameterWrapper(std::string key, std::integral auto value)
        : mParameter{std::move(key), static_cast<int64_t>(value)} {}
    FirebaseParameterWrapper(std::string key, double value) : mParameter{std::move(key), value} {}

    const platform::Firebase::Parameter& Parameter() const { return mParameter; }

private:
    platform::Firebase::Parameter mParameter;
};

using EventParameters = std::vector<FirebaseParameterWrapper>;

}  // namespace Corvane
