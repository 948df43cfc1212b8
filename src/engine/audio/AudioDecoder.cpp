#include "engine/audio/AudioDecoder.h"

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
    std::vector<float> samples(frames * mFormat.channels);
    samples.resize(sf_readf_float(mStream->Handle(), samples.data(), frames) * mFormat.channels);
    return samples;
}

}  // namespace engine
