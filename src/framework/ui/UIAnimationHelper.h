/// Rolls the number shown by a label to a new one.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "framework/core/Singleton.h"

namespace engine {
class Text;
}

namespace Corvane::UI {

class UIAnimationHelper final : public Singleton<UIAnimationHelper> {
public:
    // Both read the label's present number, after `prefix`, and give an empty tween when it has none. They
    // show it with thousands separators. A label rolls once at a time: an earlier roll first jumps to its
    // end.

    /// Rolls by `newNum`.
    Tween TextRollAnim(Text* text, int newNum, float dur, const std::string& prefix = {});
    /// Rolls to `newNum`.
    Tween TextRollAnimDirectly(Text* text, int newNum, float dur, const std::string& prefix = {});
    /// The label's running roll, or an empty tween.
    Tween GetSeq(const Text* text) const;

private:
    friend Singleton;
    UIAnimationHelper() = default;

    enum class Roll { By, To };
    Tween Start(Text* text, Roll roll, int number, float seconds, const std::string& prefix);

    std::vector<std::pair<Owner, Tween>> mSeqDict;
};

}  // namespace Corvane::UI
