#include "app/Registry.h"
#include "engine/anim/MotionComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicComponents.h"

namespace TileGame::Scripts {

// Each engine folder that has components offers one registration function.
void RegisterEngineComponents() {
    engine::RegisterAudioComponents();
    engine::RegisterRenderComponents();
    engine::RegisterGraphicComponents();
    engine::RegisterControlComponents();
    engine::RegisterMotionComponents();
}

}  // namespace TileGame::Scripts
