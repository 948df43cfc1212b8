/// The helper threads that decode and halve textures beside the main thread, and the two ways a texture
/// shares work out to them: the same job run on several threads at once, such as the pictures that a frame
/// draws for the first time taken one after another by each; and a picture decoded strip by strip on one
/// thread while the others halve the strips. The helpers are started once and kept, so that no frame waits
/// for threads to start, and are lent to one use at a time.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine::TextureWorkers {

/// Most helpers lent to one use.
inline constexpr int kMostHelpers = 3;

/// Runs `job` on `helpers` of the kept threads, at most `kMostHelpers`, and on this one at once, and returns
/// when every run of it has.
void Together(int helpers, const std::function<void()>& job);

/// Rows of a picture, `top` rows below its top.
struct Strip {
    int top;
    Bitmap rows;
};

/// Calls `next` on this thread until it gives none, and `take` with each strip on one of `helpers` kept
/// threads, in any order; with none, on this thread as each comes. Only a few strips wait for a helper at
/// once, so that the decoded picture never lies in memory whole.
void HandOut(int helpers, const std::function<std::optional<Strip>()>& next,
             const std::function<void(Strip)>& take);

}  // namespace engine::TextureWorkers
