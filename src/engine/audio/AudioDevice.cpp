/*
 * Keeps the current OpenAL output and makes the voices that play on it. Both ways of opening go
 * through `Use`, which stores an output only once its context is current; until then `CreateVoice`
 * hands out voices that merely count time. An OpenAL voice shares ownership of its output, so the
 * device stays open until the last such voice has gone.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <future>

#include "engine/audio/OpenAlVoice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::AudioDevice {
namespace {

/// An open device and its context, shared with the voices that play on it.
struct Output : Object {
    ~Output() override {
        // The order matters: a context is released before it is destroyed, and a device does not
        // close while it has contexts. `Use` drops a half-built output through here too, so either
        // pointer may be null.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::shared_ptr<Output>& CurrentOutput() {
    static std::shared_ptr<Output> output;
    return output;
}

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(float length) : mLength(length) {}

    void Update(float seconds, const VoiceControls& controls) override {
        mPosition += seconds * controls.pitch;
        // With a length of 2, a position of 2.5 wraps to 0.5, so a looping voice does not reach
        // its end. A zero length is left alone, as `fmod` by zero gives NaN; such a clip ends at
        // once.
        if (controls.loop && mLength > 0.0f) mPosition = std::fmod(mPosition, mLength);
    }
    bool IsPlaying() const override { return mPosition < mLength; }

private:
    float mLength;
    float mPosition = 0.0f;
};

bool Use(ALCdevice* device, const ALCint* attributes) {
    auto output = std::make_shared<Output>();
    output->device = device;
    if (device) output->context = alcCreateContext(device, attributes);
    if (!output->context || !alcMakeContextCurrent(output->context)) {
        Log::Warning("No sound device: the game will be silent.");
        return false;
    }
    CurrentOutput() = std::move(output);
    return true;
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card OpenAL and ALSA fill the terminal, and our own warning says it all. Whoever sets
/// ALSOFT_LOGLEVEL gets the messages of both.
void SilenceLibraries() {
    constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
    if (std::getenv(kLogLevel)) return;
    setenv(kLogLevel, "0", 0);
    // Loaded the way OpenAL loads it, since a system need not have it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(IgnoreAlsaMessage);
    }
}

std::future<ALCdevice*> gSpeakers;

}  // namespace

void FindSpeakers() {
    if (gSpeakers.valid()) return;
    // Done before the thread starts, since changing the environment while another thread reads it
    // is a data race.
    SilenceLibraries();
    gSpeakers = std::async(std::launch::async, [] { return alcOpenDevice(nullptr); });
}

bool OpenSpeakers() {
    FindSpeakers();
    // Blocks until the device is open or has failed to open (null), and empties the future.
    ALCdevice* device = gSpeakers.get();
    if (!Use(device, nullptr)) return false;
    Application::Instance().onPause.Subscribe(*CurrentOutput(), [device](bool paused) {
        paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    });
    return true;
}

// A loopback device has no hardware format to adopt, so the attributes state one. It must match
// the two floats per frame that `Mix` makes room for.
bool OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, 0};
    // clang-format on
    return Use(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> Mix(float seconds) {
    // Half a second gives 22050 frames and 44100 floats. Without an output they stay zero, which
    // is silence of the length asked for.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    if (CurrentOutput()) alcRenderSamplesSOFT(CurrentOutput()->device, samples.data(), frames);
    return samples;
}

std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip) {
    std::unique_ptr<Voice> voice;
    // `clip` is not moved, because the silent voice that steps in when this one fails still needs
    // its length.
    if (CurrentOutput()) Guarded([&] { voice = std::make_unique<OpenAlVoice>(clip, CurrentOutput()); });
    return voice ? std::move(voice) : std::make_unique<SilentVoice>(clip->Length());
}

}  // namespace engine::AudioDevice
