#include "engine/audio/AudioDecoder.h"

#include <algorithm>

#include "engine/audio/MemorySoundFile.h"
#include "engine/core/Value.h"

namespace engine {

struct AudioDecoder::Stream : MemorySoundFile {
    using MemorySoundFile::MemorySoundFile;
};

AudioDecoder::AudioDecoder(std::string_view file) {
    SF_INFO info{};
    mStream = std::make_unique<Stream>(file, info);
    if (info.channels > 2) throw DataError("more than two channels");
    mFormat = {info.channels, info.samplerate, info.frames};
}

AudioDecoder::~AudioDecoder() = default;

std::vector<float> AudioDecoder::Read(int64_t frames) {
    // A header's count of frames is only a claim (an MP3 may claim billions in a few bytes), so the buffer
    // grows with what is really decoded.
    constexpr int64_t kFramesAtOnce = 1 << 16;
    std::vector<float> samples;
    for (int64_t done = 0; done < frames;) {
        const int64_t wanted = std::min(frames - done, kFramesAtOnce);
        samples.resize((done + wanted) * mFormat.channels);
        const sf_count_t got =
            sf_readf_float(mStream->Handle(), samples.data() + done * mFormat.channels, wanted);
        done += std::max<sf_count_t>(got, 0);
        samples.resize(done * mFormat.channels);
        if (got < wanted) break;
    }
    return samples;
}

}  // namespace engine
