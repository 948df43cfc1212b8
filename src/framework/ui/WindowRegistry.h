/// Makes window classes known to templates, and pairs each with the mediator named after it.
#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/UITypes.h"

namespace Corvane::UI::WindowRegistry {

using MediatorFactory = std::shared_ptr<Mediator> (*)(UIWindowBase&);

void AddMediator(const std::string& mediatorKey, MediatorFactory factory);
/// Does nothing for a window without a mediator class.
void RegisterMediatorOf(UIWindowBase& window);
void RemoveMediatorOf(const UIWindowBase& window);

/// Lets templates name a window or any other component by its class name.
template <class T>
void Add() {
    ComponentRegistry::Add<T>(ShortClassName(ClassKey(typeid(T))));
}

/// The same for a window and its mediator, whose class name is the window's followed by "Mediator".
template <class Window, class WindowsMediator>
void Add() {
    Add<Window>();
    AddMediator(ClassKey(typeid(WindowsMediator)), [](UIWindowBase& window) -> std::shared_ptr<Mediator> {
        return std::make_shared<WindowsMediator>(static_cast<Window&>(window));
    });
}

}  // namespace Corvane::UI::WindowRegistry
