/// The part of the window manager that puts a window under the parent of its type and above the others.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/ui/UITypes.h"

namespace Corvane::UI {

/// One interface camera, with its root and a parent for each type of window.
struct UICameraData {
    std::string key;
    Ref<Transform> root;
    Ref<Camera> camera;
    Ref<Transform> gameUILayerParent;
    Ref<Transform> fixedLayerParent;
    Ref<Transform> normalLayerParent;
    Ref<Transform> topbarLayerParent;
    Ref<Transform> upperLayerParent;
    Ref<Transform> popUpLayerParent;

    void Bind(Fields& fields);
    Transform* ParentOf(UIType uiType) const;
};

class UILayerManager final : public Component {
public:
    std::vector<UICameraData> uiCameraList;

    void Bind(Fields& fields) override;

    /// The first record for an empty key. Throws when there is no such record.
    const UICameraData& GetUICameraDataByKey(std::string_view key) const;
    Transform* GetParentTransform(UIType uiType) const;

    /// Without a camera key, the window's own decides.
    void SetLayer(UIWindowBase& ui, std::string_view cameraKey = {}) const;
    static void RestoreLayer(UIWindowBase& ui);

private:
    void Awake() override;
};

}  // namespace Corvane::UI
