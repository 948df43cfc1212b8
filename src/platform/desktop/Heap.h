/// Tunes the C library's allocator for a game.
#pragma once

namespace platform {

/// Asks for huge pages under the part of the heap that a game will fill, and keeps what is freed there for
/// reuse. Textures otherwise cost a page fault for every 4 KiB, which is most of the time that a launch or a
/// new window takes. A thread of its own makes resident at once the part that every launch fills before its
/// first screen, while the window opens; nothing else becomes resident before it is used. Call first, on the
/// main thread.
void PrepareHeap();

}  // namespace platform
