/// Tunes the C library's allocator for a game.
#pragma once

namespace platform {

/// Asks for huge pages under the part of the heap that a game will fill, and keeps what is freed there for
/// reuse. Textures otherwise cost a page fault for every 4 KiB, which is most of the time that a launch or a
/// new window takes. Nothing becomes resident before it is used, but for what `FillHeapAhead` fills. Call
/// first, on the main thread.
void PrepareHeap();

/// Has a thread of its own make resident at once the part of the heap that every launch fills before its
/// first screen, while the window opens. It is the first thread of the process, so call it once the main
/// thread has done what it does faster alone (`Window::StartVideo`).
void FillHeapAhead();

}  // namespace platform
