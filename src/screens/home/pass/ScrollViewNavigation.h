/// Sits on a scroll view and glides an item to the middle of it.
#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class ScrollViewNavigation final : public Component {
public:
    // Left empty, these are the object's own scroll view, its child "Viewport" and that one's "Content".
    Ref<ScrollView> scrollRect;
    Ref<Transform> viewport;
    Ref<Transform> content;

    void Bind(Fields& fields) override;
    void Init();
    void Navigate(const Transform& item, Action callback = {});
    /// The world position of the centre of a rectangle, wherever its pivot is.
    static Vec3 ConvertLocalPosToWorldPos(const Transform& target);

private:
    void Start() override { Init(); }
};

}  // namespace Corvane::UI
