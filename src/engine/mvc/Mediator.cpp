/*
 * Stores name and handler pairs in the order they were declared; the names tell the facade what to
 * observe, and each notification runs the handlers whose name matches.
 */
#include "engine/mvc/Mediator.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"

namespace engine {

Mediator::Mediator(std::string name) : mName(std::move(name)) {}

Mediator::~Mediator() = default;

std::vector<std::string> Mediator::ListNotificationInterests() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : mHandlers) names.push_back(name);
    return names;
}

void Mediator::HandleNotification(const Notification& notification) {
    // A name given to `On` twice runs both handlers. The live list is walked, so a handler must
    // not call `On`, which could reallocate it.
    for (const auto& [name, handler] : mHandlers) {
        if (name == notification.name) handler(notification);
    }
}

void Mediator::On(std::string_view name, Action handler) {
    On(name, Handler([handler = std::move(handler)](const Notification&) { handler(); }));
}

void Mediator::On(std::string_view name, Handler handler) {
    mHandlers.emplace_back(name, std::move(handler));
}

void Mediator::ReportWrongBody(const Notification& notification) const {
    Problems::Report(fmt::format("{} got \"{}\" without the body it expects", mName, notification.name));
}

}  // namespace engine
