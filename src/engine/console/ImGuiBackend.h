/// Connects Dear ImGui to the engine: input goes in, and its triangles come out into the batcher.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/console/DebugGui.h"
#include "engine/render/Texture.h"

struct ImGuiIO;

namespace engine {

class Batcher;

class ImGuiBackend {
public:
    ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;
    ~ImGuiBackend();

    // Dear ImGui sees only the state at the start of a frame, so presses are queued and given to it one
    // to a frame. Points are pixels from the top left.
    void MovePointer(Vec2 point);
    void QueueButton(Vec2 point, bool down);
    void QueueKey(DebugGui::Key key);
    void QueueText(std::string utf8);
    void Scroll(float steps);

    void BeginFrame(Vec2 screenSize);
    void EndFrame(Batcher& batcher);

private:
    TexturePtr mFontTexture;
    std::deque<std::function<void(ImGuiIO&)>> mQueue;
};

}  // namespace engine
