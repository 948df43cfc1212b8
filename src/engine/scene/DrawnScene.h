/// Counts the changes to whatever is drawn: a transform's place or size, a drawn field of a component, a
/// component switched on or off, the hierarchy, a texture's pixels, an effect or overlay that moves. While
/// the count stays the same, batching the scene again would give the batches it gave last time, so the
/// window need not be offered the frame at all.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class DrawnScene {
public:
    static uint64_t Generation() { return sGeneration.load(std::memory_order_relaxed); }
    /// Called where a drawn thing changes; from any thread, as textures are made and patched on workers.
    static void Changed() { sGeneration.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> sGeneration = 0;
};

}  // namespace engine
