/*
 * Gives an object its shared lifeline when the first Owner is made; Owners hold it weakly and so
 * expire with it.
 */
#include "engine/core/Lifetime.h"

#include <stdexcept>

namespace engine {

Object::~Object() = default;

Owner::Owner(const Object& object) {
    if (!object.mLifeline) object.mLifeline = std::make_shared<char>();
    mLifeline = object.mLifeline;
}

Owner Owner::Process() {
    static const Object process;
    static const Owner owner(process);
    return owner;
}

void ThrowDeadReference() {
    throw std::logic_error("Followed a reference that is empty or whose object was destroyed");
}

}  // namespace engine
