/// Reads the samples of an MP3 or WAV file that is held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct AudioFormat {
    int channels = 0;  ///< 1 or 2.
    int sampleRate = 0;
    int64_t frames = 0;  ///< A frame is one sample for each channel.
};

class AudioDecoder {
public:
    /// `file` must outlive the decoder. Throws `DataError` when it is no mono or stereo sound.
    explicit AudioDecoder(std::string_view file);
    ~AudioDecoder();

    const AudioFormat& Format() const { return mFormat; }
    /// The next `frames` frames, interleaved; fewer at the end of the sound, and then none.
    std::vector<float> Read(int64_t frames);

private:
    struct Stream;
    std::unique_ptr<Stream> mStream;
    AudioFormat mFormat;
};

}  // namespace engine
