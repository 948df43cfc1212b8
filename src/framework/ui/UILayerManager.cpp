/*
 * Places windows under the layer parents of a camera and sets how their canvases sort. `kLayers`
 * ties each `UIType` to a parent field, a sorting layer and a name for error messages, and is
 * shared by the startup check, the parent lookup and `SetLayer`. A window's camera is found by key
 * first, then its layer by type.
 */
#include "framework/ui/UILayerManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {
namespace {

struct LayerOfType {
    // A pointer to a member, so one table serves every `UICameraData`; it is applied with `.*` or
    // `->*`.
    Ref<Transform> UICameraData::*parent;
    SortingLayer sortingLayer;
    const char* parentName;
};

// In the order of UIType.
constexpr LayerOfType kLayers[] = {
    {&UICameraData::gameUILayerParent, SortingLayer::GameUI, "GameUILayerParent"},
    {&UICameraData::fixedLayerParent, SortingLayer::Fixed, "FixedLayerParent"},
    {&UICameraData::normalLayerParent, SortingLayer::Normal, "NormalLayerParent"},
    {&UICameraData::topbarLayerParent, SortingLayer::TopBar, "TopbarLayerParent"},
    {&UICameraData::upperLayerParent, SortingLayer::Upper, "m_UpperParent"},
    {&UICameraData::popUpLayerParent, SortingLayer::PopUp, "popUpLayerParent"},
};

}  // namespace

void UICameraData::Bind(Fields& fields) {
    fields(FIELD(key));
    // The references are optional here so that `Awake` can report each gap with its key and index.
    fields.Optional(FIELD(root));
    fields.Optional(FIELD(camera));
    fields.Optional(FIELD(gameUILayerParent));
    fields.Optional(FIELD(fixedLayerParent));
    fields.Optional(FIELD(normalLayerParent));
    fields.Optional(FIELD(topbarLayerParent));
    fields.Optional(FIELD(upperLayerParent));
    fields.Optional(FIELD(popUpLayerParent));
}

Transform* UICameraData::ParentOf(UIType uiType) const {
    // The type is used as an index without a range check, so a new `UIType` needs a row in
    // `kLayers` at the same position.
    return this->*kLayers[static_cast<int>(uiType)].parent;
}

void UILayerManager::Bind(Fields& fields) {
    fields(FIELD(uiCameraList));
}

void UILayerManager::Awake() {
    // Only logs, so the game goes on with an incomplete entry and one start lists all the gaps.
    for (size_t index = 0; index < uiCameraList.size(); ++index) {
        const UICameraData& data = uiCameraList[index];
        const auto complain = [&](std::string_view what) {
            Log::Error(fmt::format("UILayerManager :{} key : {} index : {}", what, data.key, index));
        };
        if (!data.root) complain("Root is null! ");
        if (!data.camera) complain("Camera is null! ");
        for (const LayerOfType& layer : kLayers) {
            if (!(data.*layer.parent)) complain(fmt::format("{} is null!", layer.parentName));
        }
    }
}

const UICameraData& UILayerManager::GetUICameraDataByKey(std::string_view key) const {
    if (key.empty() && uiCameraList.empty()) throw std::logic_error("UICameraList is null ! ");
    for (const UICameraData& data : uiCameraList) {
        // An empty key takes the first entry, which makes the order of the list matter. With
        // duplicate keys the earlier entry wins.
        if (key.empty() || data.key == key) return data;
    }
    throw std::logic_error(fmt::format("Dont Find UILayerData by {}", key));
}

Transform* UILayerManager::GetParentTransform(UIType uiType) const {
    return GetUICameraDataByKey("DefaultUI").ParentOf(uiType);
}

void UILayerManager::SetLayer(UIWindowBase& ui, std::string_view cameraKey) const {
    // A key passed in goes before the window's own; if both are empty, the first camera is used.
    const UICameraData& data = GetUICameraDataByKey(cameraKey.empty() ? ui.cameraKey : cameraKey);
    Canvas& canvas = ui.canvas();
    canvas.overrideSorting = true;
    canvas.sortingLayer = kLayers[static_cast<int>(ui.uiType)].sortingLayer;

    Transform& rect = ui.transform();
    // The parent is set first because the local scale, size and position below are relative to it.
    rect.SetParent(data.ParentOf(ui.uiType));
    rect.SetLocalScale(1.0f);
    rect.SetSizeDelta(Vec2(0.0f));
    // Game windows keep their x and y, anchors and sorting order; only the depth is flattened to
    // 0.
    if (ui.uiType == UIType::GameUI) {
        rect.SetLocalPosition({Vec2(rect.LocalPosition()), 0.0f});
        return;
    }
    // Anchors from corner to corner, together with the zero size delta above, make the window fill
    // its parent.
    rect.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect.SetLocalPosition({0.0f, 0.0f, ui.posZ});
    // Puts the window above those already open: if the highest order is 7, it gets 8.
    canvas.sortingOrder = Windows().GetExistMaxOrder() + 1;
}

void UILayerManager::RestoreLayer(UIWindowBase& ui) {
    // Only the order is reset; the parent and sorting layer stay as `SetLayer` left them.
    ui.canvas().sortingOrder = 0;
}

}  // namespace Corvane::UI
