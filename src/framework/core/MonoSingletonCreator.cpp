/*
 * Walks a "/"-separated path one name at a time to find or build the scene objects that singletons
 * live on. The first name is looked up among the scene roots and each later one below the object
 * found so far. IsUnitTestMode affects both ends of an object's life: survival in CreateRoot and
 * the extent of DisposeObject.
 */
#include "framework/core/MonoSingletonCreator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Corvane::MonoSingletonCreator {
namespace {

SceneObject* FindChild(const SceneObject* parent, std::string_view name) {
    if (!parent) return Scene::Instance().FindRoot(name);
    const Transform* child = parent->transform().Find(name);
    return child ? &child->object() : nullptr;
}

}  // namespace

std::string ShortClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, so free must release it. A failed demangling
    // yields null, and the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const size_t separator = name.rfind(':');
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

SceneObject& CreateRoot(std::string name, bool dontDestroy) {
    SceneObject& object = SceneObject::Create(std::move(name));
    if (dontDestroy && !IsUnitTestMode) object.KeepAcrossScenes();
    return object;
}

SceneObject* FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
    SceneObject* object = nullptr;
    while (!path.empty()) {
        const std::string name(path.substr(0, path.find('/')));
        // For "UI/Root" this drops three characters, then four: the last name has no slash after
        // it, so the minimum keeps the cut within the view.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (SceneObject* existing = FindChild(object, name)) {
            object = existing;
        } else if (build) {
            object =
                object ? &SceneObject::Create(name, &object->transform()) : &CreateRoot(name, dontDestroy);
        } else {
            return nullptr;
        }
    }
    // An empty path gives null even with build set, and CreateComponentOnSceneObject then makes a
    // root of its own.
    return object;
}

void DisposeObject(SceneObject& object) {
    Transform* top = &object.transform();
    while (IsUnitTestMode && top->Parent()) top = top->Parent();
    top->object().Destroy();
}

}  // namespace Corvane::MonoSingletonCreator
