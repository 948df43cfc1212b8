/// The root component of a piece of interface that the window manager makes and destroys.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class UIBase : public Component {
public:
    /// Takes the class key, unless it is empty, and runs `OnInit`.
    void Init(std::string_view uiClassName);
    void Dispose() { OnUIDestroy(); }
    const std::string& UIClassName() const { return mUIClassName; }

    static Vec3 WorldPosToUIPos(Vec3 position, std::string_view cameraKey = {});
    static Vec3 UIPosToWorldPos(Vec3 position, std::string_view cameraKey = {});

protected:
    virtual void OnInit() {}
    /// Destroys the object.
    virtual void OnUIDestroy();

private:
    std::string mUIClassName;
};

}  // namespace Corvane::UI
