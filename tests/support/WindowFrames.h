/// Frames offered to a window as the main loop offers them, without one. The picture that a real window
/// would show is kept, so that a frame which is left out can be checked against it; a frame left out without
/// batching is batched all the same, as in every test, and each step fails at once if batching would have
/// found something changed.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Rendering.h"
#include "engine/render/ShownFrame.h"

namespace support {

class WindowFrames {
public:
    /// Needs the screen's size to be set.
    WindowFrames() : mLeftOutWrongly(engine::Rendering::FramesLeftOutThatChanged()) {
        engine::Rendering::DrawOffscreen();  // Makes the context that the frames are drawn with.
    }
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    /// Runs a frame; whether it was drawn. One that is left out must have drawn the picture on screen.
    bool Step() {
        engine::Frame::Step(engine::Frame::kFixedStep);
        const bool drawn = engine::Rendering::DrawToWindow(engine::Application::Instance().ScreenSize(),
                                                           engine::Vec2(0.0f), mShown);
        const std::string picture = engine::Rendering::Capture().pixels;
        if (drawn) mOnScreen = picture;
        EXPECT_TRUE(drawn || picture == mOnScreen) << "a frame that changes the picture was left out";
        EXPECT_EQ(engine::Rendering::FramesLeftOutThatChanged(), mLeftOutWrongly)
            << "a frame was left out unbatched after a change that nothing counted";
        mLeftOutWrongly = engine::Rendering::FramesLeftOutThatChanged();
        return drawn;
    }

    /// Since the test began.
    static int LeftOutUnbatched() { return engine::Rendering::FramesLeftOutUnbatched(); }

    /// How many of so many frames are drawn.
    int Drawn(int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) drawn += Step();
        return drawn;
    }

private:
    engine::ShownFrame mShown;
    std::string mOnScreen;
    int mLeftOutWrongly;
};

}  // namespace support
