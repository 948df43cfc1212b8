/// Answers the engine when a template names a sprite of an atlas, from `ResPool` where it can.
#pragma once

#include <string>

#include "engine/render/AtlasRequests.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

class AtlasLoader final : public Component {
public:
    /// `name` is bare, such as "atlas_pass". A failed load is logged and not answered.
    static void RequestAtlas(const std::string& name, const AtlasRequests::Answer& callback);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane
