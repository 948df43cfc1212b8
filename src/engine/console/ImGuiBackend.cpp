/*
 * Feeds input into Dear ImGui's global context and turns the draw lists that come back into
 * batcher triangles. Pointer moves and wheel steps change the input state at once, while buttons,
 * keys and text wait in a queue as closures. BeginFrame sets screen size, time step and font,
 * applies at most one closure and opens the frame; widgets may then be called until EndFrame
 * renders. Dear ImGui's y runs down from the top and the output's runs up, so positions, texture
 * coordinates and clip rectangles are all flipped on the way out.
 */
#include "engine/console/ImGuiBackend.h"

#include <imgui.h>

#include <cstring>

#include "engine/core/Frame.h"
#include "engine/render/Batcher.h"

namespace engine {

namespace {

// The built-in pixel font is sharp only at multiples of 13.
constexpr float kFontStep = 13.0f;
constexpr float kFontPixels = 2.0f * kFontStep;
constexpr float kLargeScreenWidth = 800.0f;

/// In the order of `DebugGui::Key`.
constexpr std::array kKeys = {ImGuiKey_Enter,      ImGuiKey_Backspace, ImGuiKey_Delete,    ImGuiKey_LeftArrow,
                              ImGuiKey_RightArrow, ImGuiKey_UpArrow,   ImGuiKey_DownArrow, ImGuiKey_Home,
                              ImGuiKey_End,        ImGuiKey_Tab,       ImGuiKey_Escape};

// The order of the sizes matters: BeginFrame takes the small font from the front of the atlas's
// list and the large one from the back.
TexturePtr BuildFonts(ImFontAtlas& atlas) {
    for (float size : {kFontStep, kFontPixels}) {
        ImFontConfig config;
        config.SizePixels = size;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        atlas.AddFontDefault(&config);
    }
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap = Bitmap::Blank(width, height);
    // The atlas has one coverage byte per texel, so the division repeats it through every channel
    // of its pixel, giving white already multiplied by its alpha.
    for (size_t at = 0; at < bitmap.pixels.size(); ++at) {
        bitmap.pixels[at] = static_cast<char>(coverage[at / Bitmap::kBytesPerPixel]);
    }
    return Texture::FromBitmap(std::move(bitmap), /*mipmapped=*/false);
}

ScreenVertex Convert(const ImDrawVert& vertex, float screenHeight) {
    ScreenVertex result{{vertex.pos.x, screenHeight - vertex.pos.y}, {vertex.uv.x, 1.0f - vertex.uv.y}};
    // These names refer into `result.color`, so the copy below fills them.
    auto& [red, green, blue, alpha] = result.color;
    std::memcpy(result.color.data(), &vertex.col, sizeof vertex.col);
    // Premultiplies the colour, as the font texture is: red 200 at alpha 128 becomes 100.
    for (uint8_t* channel : {&red, &green, &blue}) *channel = static_cast<uint8_t>(*channel * alpha / 255);
    return result;
}

}  // namespace

ImGuiBackend::ImGuiBackend() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name Dear ImGui neither loads nor saves its window settings.
    io.IniFilename = nullptr;
    // Maps each key to itself, which lets QueueKey index `KeysDown` directly with the values of
    // `kKeys`.
    for (ImGuiKey key : kKeys) io.KeyMap[key] = key;
    mFontTexture = BuildFonts(*io.Fonts);
}

ImGuiBackend::~ImGuiBackend() {
    ImGui::DestroyContext();
}

void ImGuiBackend::MovePointer(Vec2 point) {
    ImGui::GetIO().MousePos = {point.x, point.y};
}

void ImGuiBackend::QueueButton(Vec2 point, bool down) {
    // The point travels with the button, so a click lands where it was made even if the pointer
    // has moved on before its turn comes.
    mQueue.emplace_back([point, down](ImGuiIO& io) {
        io.MousePos = {point.x, point.y};
        io.MouseDown[0] = down;
    });
}

void ImGuiBackend::QueueKey(DebugGui::Key key) {
    // Press and release are separate entries and so reach different frames; applied together, the
    // press would go unnoticed.
    for (bool down : {true, false}) {
        mQueue.emplace_back(
            [key, down](ImGuiIO& io) { io.KeysDown[kKeys[static_cast<size_t>(key)]] = down; });
    }
}

void ImGuiBackend::QueueText(std::string utf8) {
    mQueue.emplace_back([text = std::move(utf8)](ImGuiIO& io) { io.AddInputCharactersUTF8(text.c_str()); });
}

void ImGuiBackend::Scroll(float steps) {
    ImGui::GetIO().MouseWheel += steps;
}

void ImGuiBackend::BeginFrame(Vec2 screenSize) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screenSize.x, screenSize.y};
    io.DeltaTime = Frame::kFixedStep;
    // A screen 720 pixels wide gets the 13-pixel font, one of 1080 the 26-pixel font.
    io.FontDefault = screenSize.x < kLargeScreenWidth ? io.Fonts->Fonts.front() : io.Fonts->Fonts.back();
    // Must come before NewFrame, which reads this state. With nothing queued, buttons and keys
    // stay as they were.
    if (!mQueue.empty()) {
        mQueue.front()(io);
        mQueue.pop_front();
    }
    ImGui::NewFrame();
}

void ImGuiBackend::EndFrame(Batcher& batcher) {
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    std::vector<ScreenVertex> vertices;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            vertices.clear();
            // Resolves the indices, so that the batcher gets three plain vertices for each
            // triangle.
            for (ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                vertices.push_back(Convert(list->VtxBuffer[index], height));
            }
            const ImVec4& clip = command.ClipRect;
            // The flip also swaps the edges: on a screen 1920 high, a clip from 100 to 300 below
            // the top becomes y 1620 to 1820.
            batcher.SetClip(Rect{{clip.x, height - clip.w}, {clip.z, height - clip.y}});
            batcher.AddTriangles(mFontTexture, vertices);
        }
    }
    // Otherwise whatever is drawn next would be cut to the last command's rectangle.
    batcher.SetClip(std::nullopt);
}

}  // namespace engine
