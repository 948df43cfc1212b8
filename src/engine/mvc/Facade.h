/// The switchboard of the application: it keeps the proxies, mediators and commands, and delivers named
/// notifications to them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/mvc/Notification.h"

namespace engine {

class Command;
class Mediator;
class Proxy;

class Facade {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    /// The new facade becomes the one through which every `Notifier` sends.
    Facade();
    virtual ~Facade();

    /// A later binding of the name replaces the factory.
    void RegisterCommand(std::string_view name, CommandFactory factory);

    /// Replaces any proxy of the same name, then runs `OnRegister`.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(std::string_view name) const;

    /// Does nothing when the mediator's name is taken.
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(std::string_view name) const;
    void RemoveMediator(std::string_view name);

    /// Delivers at once, in order of registration, to those who were listening when it was called. A
    /// listener that throws is reported and the others still hear.
    void SendNotification(std::string_view name, std::any body = {}, std::string_view type = {});

private:
    struct Registry;
    std::unique_ptr<Registry> mRegistry;
};

}  // namespace engine
