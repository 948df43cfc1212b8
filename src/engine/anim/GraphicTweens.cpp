#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// `member` lies inside `owner`, so it is there for as long as the tween runs. Each step sets the whole
/// field, so that the change is counted.
template <class T>
Tween MemberTo(const Object& owner, Drawn<T>& member, T to, float seconds) {
    const auto get = [&member] { return member.Get(); };
    const auto set = [&member](T value) { member = value; };
    return ValueTo(owner, get, set, to, seconds);
}

}  // namespace

Tween ColorTo(Target<Drawable> drawable, Color color, float seconds) {
    return MemberTo(*drawable, drawable->color, color, seconds);
}

Tween FadeTo(Target<Drawable> drawable, float alpha, float seconds) {
    Drawable& target = *drawable;
    const auto get = [&target] { return target.color->a; };
    const auto set = [&target](float value) { target.SetAlpha(value); };
    return ValueTo(target, get, set, alpha, seconds);
}

Tween FadeTo(Target<CanvasGroup> group, float alpha, float seconds) {
    return MemberTo(*group, group->alpha, alpha, seconds);
}

Tween FillTo(Target<Image> image, float amount, float seconds) {
    return MemberTo(*image, image->fillAmount, amount, seconds);
}

}  // namespace engine
