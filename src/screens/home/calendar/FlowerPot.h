/// One stage of the month's flower on the calendar's shelf: grey until enough days are won.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class FlowerPot final : public Component {
public:
    Ref<Image> pot;
    Ref<Image> flower;
    Ref<Image> potGrey;
    Ref<Image> flowerGrey;
    Ref<Text> waterDropNum;  ///< The wins it takes.

    void Bind(Fields& fields) override;

    void SetBloomed(bool bloomed);
    /// Fades from grey into colour.
    Sequence Bloom();
};

}  // namespace Corvane::UI
