/// The ids by which commands and `state` name the objects on screen.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace drive {

/// Something that gives its name to the objects inside it: a window or a showing ad.
struct Surface {
    std::string name;
    engine::SceneObject* root = nullptr;
};

/// A snapshot: it does not outlive the frame.
class Names {
public:
    explicit Names(std::vector<Surface> surfaces);

    /// The shortest chain of template fields that leads to the object, such as "Shop.rows[3].buyButton";
    /// when there is none, node names, such as "Shop/list/row[3]/buy".
    std::string Of(const engine::SceneObject& object) const;
    /// By any of its ids; none for an unknown one.
    engine::SceneObject* Find(const std::string& id) const;

private:
    void FollowFields(const Surface& surface);
    std::string PathOf(const engine::SceneObject& object) const;

    std::vector<Surface> mSurfaces;
    std::unordered_map<const engine::SceneObject*, std::string> mShortest;
    std::unordered_map<std::string, engine::SceneObject*> mByFields;
};

}  // namespace drive
