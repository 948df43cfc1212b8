/// Tunes the C library's allocator for a game.
#pragma once

namespace platform {

/// Asks for huge pages under the part of the heap that a game will fill, and keeps what is freed there for
/// reuse. Textures otherwise cost a page fault for every 4 KiB, which is most of the time that a launch or a
/// new window takes. Nothing becomes resident before it is used. Call first, on the main thread.
void PrepareHeap();

}  // namespace platform
