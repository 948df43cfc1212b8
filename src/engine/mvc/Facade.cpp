/*
 * Keeps the named parts of the application and routes notifications to them. Commands and
 * mediators share one list of observers per name, which gives them a common order of delivery; a
 * null entry in it stands for the command. `Notifier` objects hold no facade and send through
 * `currentFacade`, which the latest constructed one occupies. Delivery is immediate and nested, so
 * a handler may send, register or remove while a notification is under way.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>
#include <map>

#include "engine/core/Problems.h"
#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Proxy.h"

namespace engine {
namespace {

Facade* currentFacade = nullptr;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A mediator, kept alive while it is being notified; or, without one, the command bound to the name.
using Observer = std::shared_ptr<Mediator>;

template <class T>
T* FindIn(const ByName<std::shared_ptr<T>>& parts, std::string_view name) {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : found->second.get();
}

/// Lets a listener expect one type for texts, and keep them.
std::any WithOwnedText(std::any body) {
    // The match is by exact type. A string literal is stored in `std::any` as `const char*`, so it
    // is covered here; other bodies pass through unchanged.
    if (const auto* text = std::any_cast<const char*>(&body)) return std::string(*text);
    if (const auto* text = std::any_cast<std::string_view>(&body)) return std::string(*text);
    return body;
}

}  // namespace

struct Facade::Registry {
    ByName<CommandFactory> commands;
    ByName<std::shared_ptr<Proxy>> proxies;
    ByName<std::shared_ptr<Mediator>> mediators;
    ByName<std::vector<Observer>> observers;

    void Observe(std::string name, const Observer& observer) {
        std::vector<Observer>& list = observers[std::move(name)];
        // A command bound again keeps its place in the order, and a mediator that lists a name
        // twice is still notified once.
        if (std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
    }

    void Notify(const Observer& observer, const Notification& notification) {
        if (observer) {
            observer->HandleNotification(notification);
        } else {
            // The lookup succeeds because a null observer is added only after its factory is
            // stored, and factories are not erased. The command is destroyed at the end of this
            // statement.
            commands.find(notification.name)->second()->Execute(notification);
        }
    }
};

Facade::Facade() : mRegistry(std::make_unique<Registry>()) {
    currentFacade = this;
}

Facade::~Facade() {
    if (currentFacade == this) currentFacade = nullptr;
}

void Facade::RegisterCommand(std::string_view name, CommandFactory factory) {
    mRegistry->commands[std::string(name)] = std::move(factory);
    mRegistry->Observe(std::string(name), nullptr);
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    mRegistry->proxies[proxy->ProxyName()] = proxy;
    proxy->OnRegister();
}

Proxy* Facade::RetrieveProxy(std::string_view name) const {
    return FindIn(mRegistry->proxies, name);
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mRegistry->mediators.emplace(mediator->MediatorName(), mediator).second) return;
    for (std::string& name : mediator->ListNotificationInterests()) {
        mRegistry->Observe(std::move(name), mediator);
    }
    // Its interests are already observed, so a notification sent from `OnRegister` can reach the
    // mediator itself.
    mediator->OnRegister();
}

Mediator* Facade::RetrieveMediator(std::string_view name) const {
    return FindIn(mRegistry->mediators, name);
}

void Facade::RemoveMediator(std::string_view name) {
    const auto found = mRegistry->mediators.find(name);
    if (found == mRegistry->mediators.end()) return;
    // Holds the mediator past both erasures, so that `OnRemove` runs on a live object.
    const std::shared_ptr<Mediator> mediator = found->second;
    mRegistry->mediators.erase(found);
    for (auto& [observed, list] : mRegistry->observers) std::erase(list, mediator);
    mediator->OnRemove();
}

void Facade::SendNotification(std::string_view name, std::any body, std::string_view type) {
    const auto found = mRegistry->observers.find(name);
    if (found == mRegistry->observers.end()) return;
    // The name points at the map's key, which stays put when handlers register more names; `type`
    // remains the caller's text.
    const Notification notification{found->first, WithOwnedText(std::move(body)), type};
    // A copy, since handlers may change the list. A mediator removed during delivery is kept alive
    // by it and still hears this notification.
    const std::vector<Observer> observers = found->second;
    for (const Observer& observer : observers) {
        Guarded([&] { mRegistry->Notify(observer, notification); });
    }
}

void Notifier::SendNotification(std::string_view name, std::any body, std::string_view type) {
    if (currentFacade) currentFacade->SendNotification(name, std::move(body), type);
}

}  // namespace engine
