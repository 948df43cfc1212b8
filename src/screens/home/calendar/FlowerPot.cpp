/*
 * Shows a pot in colour or in grey by means of two pairs of images. SetBloomed switches at once,
 * while Bloom cross-fades and then calls SetBloomed to settle in the same end state.
 */
#include "screens/home/calendar/FlowerPot.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvane::UI {
namespace {

// Seconds.
constexpr float kBloomDelay = 0.5f;
constexpr float kColorFade = 0.5f;
constexpr float kGreyDelay = 0.2f;
constexpr float kGreyFade = 0.3f;

}  // namespace

void FlowerPot::Bind(Fields& fields) {
    fields(FIELD(pot));
    fields(FIELD(flower));
    fields(FIELD(potGrey));
    fields(FIELD(flowerGrey));
    fields(FIELD(waterDropNum));
}

void FlowerPot::SetBloomed(bool bloomed) {
    for (Image* image : {pot.Get(), flower.Get(), potGrey.Get(), flowerGrey.Get()}) {
        const bool inColor = image == pot.Get() || image == flower.Get();
        image->SetActive(inColor == bloomed);
        // Bloom leaves the grey pair at alpha 0, so it must be made opaque again for a later grey
        // state.
        image->SetAlpha(1.0f);
    }
}

Sequence FlowerPot::Bloom() {
    const Sequence bloom(*this);
    for (Image* image : {pot.Get(), flower.Get()}) {
        image->SetAlpha(0.0f);
        image->SetActive(true);
        bloom.Insert(kBloomDelay, FadeTo(image, 1.0f, kColorFade).Ease(Ease::OutCirc));
    }
    for (Image* image : {potGrey.Get(), flowerGrey.Get()}) {
        // Grey starts to fade at 0.7 s, after the colour at 0.5 s, and both finish at 1.0 s.
        bloom.Insert(kBloomDelay + kGreyDelay, FadeTo(image, 0.0f, kGreyFade));
    }
    return bloom.OnComplete([this] { SetBloomed(true); });
}

}  // namespace Corvane::UI
