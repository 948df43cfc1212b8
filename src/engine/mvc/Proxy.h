/// The owner of a piece of the application's data, found through the facade by its name.
#pragma once

#include <string>

#include "engine/mvc/Notification.h"

namespace engine {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string name) : mName(std::move(name)) {}
    virtual ~Proxy() = default;

    const std::string& ProxyName() const { return mName; }
    virtual void OnRegister() {}

private:
    std::string mName;
};

}  // namespace engine
