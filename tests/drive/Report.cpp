/*
 * Turns controls, texts and scene objects into `Value` lists and maps for the driver's answers.
 * Positions go through `Point`, which converts from screen to window pixels and rounds; ids come
 * from the `Names` passed in, which must belong to the same frame as the scene.
 */
#include "drive/Report.h"

#include <cxxabi.h>

#include "drive/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace drive::Report {
namespace {

using namespace engine;

/// `[left, top, width, height]`.
Value Area(const platform::Picture& picture, const Rect& screenRect) {
    // The top edge is `max.y`, as screen points count upwards. Position and size are rounded
    // separately: left 10.4 and width 20.4 give 10 and 20, though the right edge, 30.8, would
    // round to 31.
    Value area = Point(picture, {screenRect.min.x, screenRect.max.y});
    area.Push(std::lround(screenRect.Width()));
    area.Push(std::lround(screenRect.Height()));
    return area;
}

}  // namespace

Value Point(const platform::Picture& picture, Vec2 screenPoint) {
    const Vec2 point = picture.ToWindow(screenPoint);
    return Value::List{std::lround(point.x), std::lround(point.y)};
}

Value Controls(const platform::Picture& picture, const Names& names) {
    Value::List controls;
    for (const Control& control : VisibleControls()) {
        controls.push_back(Value::Map{{"id", names.Of(*control.object)},
                                      {"at", Point(picture, control.at)},
                                      {"reachable", control.Reachable()}});
    }
    return controls;
}

Value Texts(const Names& names) {
    Value::List texts;
    for (const Graphic* graphic : VisibleGraphics()) {
        const auto* label = dynamic_cast<const Text*>(graphic);
        if (!label || label->text->empty()) continue;
        texts.push_back(Value::Map{
            {"text", label->text.Get()}, {"fits", label->Fits()}, {"id", names.Of(label->object())}});
    }
    return texts;
}

Value Tree(const platform::Picture& picture, const SceneObject& object) {
    Value node = Value::Map{{"name", object.name},
                            {"active", object.ActiveInHierarchy()},
                            {"rect", Area(picture, ScreenRectOf(object.transform()))}};
    Value::List components, children;
    for (const auto& component : object.Components()) components.emplace_back(ClassName(*component));
    // `components`, `children`, `text`, `on` and `sprite` are left out when the object has none,
    // so a reader must allow for their absence.
    if (!components.empty()) node.Set("components", std::move(components));
    if (const auto* label = object.GetComponent<Text>()) {
        node.Set("text", label->text.Get());
        node.Set("fits", label->Fits());
    }
    if (const auto* toggle = object.GetComponent<Toggle>()) node.Set("on", toggle->IsOn());
    if (const auto* image = object.GetComponent<Image>()) {
        if (image->sprite) node.Set("sprite", image->sprite->name);
        node.Set("fill", static_cast<double>(image->fillAmount));
    }
    for (const Transform* child : object.transform().Children()) {
        // The test applies to children, so an inactive object that was asked for is still
        // described, but without descendants.
        if (child->ActiveInHierarchy()) children.push_back(Tree(picture, child->object()));
    }
    if (!children.empty()) node.Set("children", std::move(children));
    return node;
}

std::string ClassName(const Component& component) {
    // The demangler allocates its result with `malloc`, hence the `free` once the name is copied;
    // a failure gives null, which `free` accepts, and the raw type name serves instead.
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : typeid(component).name();
    std::free(demangled);
    // "engine::Image" becomes "Image". Without a colon `rfind` gives `npos`, which wraps to 0 when
    // 1 is added, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace drive::Report
