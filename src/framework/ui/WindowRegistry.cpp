/*
 * Keeps a table of mediator factories, filled through AddMediator, and uses it to register and
 * remove the mediator that belongs to a window.
 */
#include "framework/ui/WindowRegistry.h"

#include <map>

#include "framework/core/GameFacade.h"
#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI::WindowRegistry {
namespace {

std::map<std::string, MediatorFactory> gMediators;

std::string MediatorKey(const UIWindowBase& window) {
    // The window class is polymorphic, so typeid gives the derived window's class even through a
    // base reference.
    return ClassKey(typeid(window)) + "Mediator";
}

}  // namespace

void AddMediator(const std::string& mediatorKey, MediatorFactory factory) {
    gMediators[mediatorKey] = factory;
}

void RegisterMediatorOf(UIWindowBase& window) {
    const auto found = gMediators.find(MediatorKey(window));
    if (found != gMediators.end()) GameFacade::Instance().RegisterMediator(found->second(window));
}

void RemoveMediatorOf(const UIWindowBase& window) {
    // Factories are stored under the full name, but a WindowMediator registers itself under the
    // short one, so removal must use the short one.
    GameFacade::Instance().RemoveMediator(ShortClassName(MediatorKey(window)));
}

}  // namespace Corvane::UI::WindowRegistry
