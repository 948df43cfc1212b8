/// Plain, linearly filtered GL textures. Where the driver allows they are BGRA, the only order for which
/// the software driver has its fast routines.
#pragma once

#include "engine/render/Bitmap.h"

namespace engine::GlTexture {

/// Leaves the new texture bound, with undefined pixels.
unsigned Create(Vec2 size);
/// Into the bound texture.
void Write(int x, int y, Bitmap bitmap);
/// Rows of `width` pixels into the bound texture, reordering the channels in place where the texture wants,
/// unless they are in its order already.
void WriteRows(int x, int y, int width, int height, char* pixels, bool inTextureOrder = false);
/// Whether textures take blue before red. Needs a GL context the first time; after that, any thread.
bool SwapsChannels();
/// Between red first and blue first, in place.
void SwapChannels(char* pixels, size_t bytes);

}  // namespace engine::GlTexture
