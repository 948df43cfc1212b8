/*
 * Copies the configured layer and order to the renderer in Awake and again in each Update, so a
 * change made elsewhere is soon overwritten.
 */
#include "framework/display/SetMeshRenderLayer.h"

#include "engine/scene/Fields.h"

namespace TileGame::Scripts {

void SetMeshRenderLayer::Bind(Fields& fields) {
    fields(FIELD(layerName));
    fields(FIELD(order));
}

void SetMeshRenderLayer::Awake() {
    rend = object().GetComponent<Renderer>();
    Update();
}

void SetMeshRenderLayer::Update() {
    rend->sortingLayer = SortingLayerNamed(layerName);
    rend->sortingOrder = order;
}

}  // namespace TileGame::Scripts
