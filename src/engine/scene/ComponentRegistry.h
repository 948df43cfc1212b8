/// The component classes that templates can name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine::ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

void Add(std::string_view name, Factory factory);
/// None for an unknown name.
std::unique_ptr<Component> Create(std::string_view name);

template <class T>
void Add(std::string_view name) {
    Add(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

}  // namespace engine::ComponentRegistry
