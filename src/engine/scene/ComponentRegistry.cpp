/*
 * Maps names to factories; adding a name again replaces its factory.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <string>

namespace engine::ComponentRegistry {
namespace {

// The transparent `std::less<>` lets `Create` look up a `string_view` without building a string.
std::map<std::string, Factory, std::less<>> gFactories;

}  // namespace

void Add(std::string_view name, Factory factory) {
    gFactories[std::string(name)] = factory;
}

std::unique_ptr<Component> Create(std::string_view name) {
    const auto found = gFactories.find(name);
    return found == gFactories.end() ? nullptr : found->second();
}

}  // namespace engine::ComponentRegistry
