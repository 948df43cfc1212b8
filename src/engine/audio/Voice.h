/// One playback of one clip. It sounds from its first `Update` until it ends or is destroyed.
#pragma once

namespace engine {

struct VoiceControls {
    float volume = 1.0f;
    float pitch = 1.0f;  ///< Also the speed.
    bool loop = false;
};

class Voice {
public:
    virtual ~Voice() = default;

    /// Applies the controls and keeps the voice going, `seconds` after the last call.
    virtual void Update(float seconds, const VoiceControls& controls) = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace engine
