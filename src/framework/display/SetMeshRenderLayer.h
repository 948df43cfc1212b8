/// Pins the renderer of its object to a sorting layer and order, whatever else tries to change them.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class SetMeshRenderLayer : public Component {
public:
    std::string layerName;
    int order = 0;
    Ref<Renderer> rend;

    void Bind(Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TileGame::Scripts
