/// Finds or makes the scene objects that scene singletons live on.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Scene.h"
#include "framework/core/Singleton.h"

namespace Corvane::MonoSingletonCreator {

/// While set, new objects do not survive scene loads, and `Dispose` takes their ancestors too.
inline bool IsUnitTestMode = false;

/// The name of a class without its namespaces.
std::string ShortClassName(const std::type_info& type);
SceneObject& CreateRoot(std::string name, bool dontDestroy);
/// The object at a path of names joined by "/"; with `build`, the missing ones are made.
SceneObject* FindSceneObject(std::string_view path, bool build, bool dontDestroy);
void DisposeObject(SceneObject& object);

template <class T>
T& CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
    SceneObject* object = FindSceneObject(path, true, dontDestroy);
    if (!object) object = &CreateRoot("Singleton of " + ShortClassName(typeid(T)), dontDestroy);
    return object->AddComponent<T>();
}

/// The instance placed in the scene, or else a new one: at `T::MonoSingletonPath` when the class has
/// such a constant, otherwise on an object named after the class.
template <class T>
T& CreateMonoSingleton() {
    if (T* placed = Scene::Instance().FindComponent<T>()) return *placed;
    if constexpr (requires { T::MonoSingletonPath; }) {
        return CreateComponentOnSceneObject<T>(T::MonoSingletonPath, true);
    } else {
        SceneObject& object = CreateRoot(ShortClassName(typeid(T)), true);
        return object.AddComponent<T>();
    }
}

}  // namespace Corvane::MonoSingletonCreator
