// Writes that would change what is drawn without counting the change. Each one chosen by `REFUSED` must be
// refused by the compiler, on its own line; with none chosen, the reads and counted writes beside them
// compile, so a refusal cannot come from a mistake elsewhere in the file.
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

float Writes(Image& image, SpriteRenderer& renderer, ParticleSystem& system, Text& label) {
    float read = image.sprite->uv.max.x + renderer.sprite->size.x + label.material->underlay.offset.x;
    for (const Particle& particle : system.Particles()) read += particle.startColor.a;
    image.sprite = Sprite::FromTexture(image.sprite->texture);
    image.sprite.Edit() = renderer.sprite.Get();
    system.SetParticles({});
    system.sprites = {image.sprite.Get()};
#if REFUSED == 1
    image.sprite->uv = kWholeTexture;
#elif REFUSED == 2
    image.sprite.Edit()->size = Vec2(1.0f);
#elif REFUSED == 3
    renderer.sprite->outline.clear();
#elif REFUSED == 4
    (*image.sprite).borders = {};
#elif REFUSED == 5
    system.Particles()[0].startColor.a = 0.5f;
#elif REFUSED == 6
    system.Particles().clear();
#elif REFUSED == 7
    system.sprites->push_back(nullptr);
#elif REFUSED == 8
    label.material->underlay.offset = Vec2(1.0f);
#endif
    return read;
}

}  // namespace engine
