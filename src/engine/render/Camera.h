/// An orthographic view of some render layers. The start scene has two: the main one, and above it
/// one for `kUILayer` alone. A scene without any camera is seen as through a default one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Drawn.h"

namespace engine {

inline constexpr int kUILayer = 5;

class Camera : public Component {
public:
    static constexpr float kDefaultSize = 9.6f;

    /// Cameras draw in rising depth.
    Drawn<int> depth = 0;
    /// A bit for each render layer it draws. Templates give `layers: [5]` or `exceptLayers: [5]`.
    Drawn<uint32_t> cullingMask = ~0u;
    /// Only the lowest camera clears the picture.
    Drawn<Color> background = kBlack;

    /// The running cameras, lowest first.
    static std::vector<Camera*> All();
    /// The lowest running camera, or none.
    static Camera* Main();
    /// The camera that draws a render layer (the highest of several), or none.
    static Camera* ForLayer(int layer);
    /// From world space to screen pixels for things on that layer, also when there is no camera.
    static Affine ViewOfLayer(int layer);

    void Bind(Fields& fields) override;

    /// Half the height of the view in world units; `orthographicSize` in templates.
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size);
    /// Width over height.
    float Aspect() const;

    /// Screen points are pixels from the bottom left. The world point lies at z = 0.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Affine WorldToScreen() const;

    /// Draws what this camera alone sees and returns the given pixels of it.
    TexturePtr RenderToTexture(const Rect& screenArea) const;

    /// Raised when a camera starts, stops or changes its size.
    static Subscription OnViewChanged(Owner owner, Action handler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float mOrthographicSize = kDefaultSize;
};

}  // namespace engine
