/*
 * Both requests start a download in `Load`, poll it in `Advance`, and either fail with its error
 * or turn its body into the result. A `WebBundleRequest` with `cache` set first tries the copy on
 * the device and, if that opens, is done without a download.
 */
#include "assets/WebRequests.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/render/Texture.h"

namespace brevan {

void WebAssetRequest::Load() {
    // A text has the ceiling of a text; a picture or a sound that of a file.
    mDownload.emplace(name,
                      HttpOptions{.maxBytes = assetType == AssetType::Of<TextAsset>() ? TextCeiling() : 0});
    SetState(LoadState::LoadAsset);
}

void WebAssetRequest::Unload() {
    mDownload.reset();
    text.clear();
    bytes.clear();
    AssetRequest::Unload();
}

void WebAssetRequest::Advance() {
    if (!mDownload->Poll()) return;
    if (!mDownload->Error().empty()) return Fail(mDownload->Error());

    const std::string& body = mDownload->Body();
    if (assetType == AssetType::Of<Texture>()) {
        return Finish([&] { return Texture::FromEncoded(body); }, kNoAsset);
    }
    if (assetType == AssetType::Of<AudioClip>()) {
        return Finish([&] { return AssetTypes::Decode(AssetTypes::kAudio, FileName(), body); }, kNoAsset);
    }
    (assetType == AssetType::Of<TextAsset>() ? text : bytes) = body;
    SetState(LoadState::Loaded);
}

std::string WebBundleRequest::CachePath() const {
    // Each half is padded to 16 hexadecimal digits. Unpadded, the halves 0x1 and 0x23 would give
    // the same name as 0x12 and 0x3.
    return fmt::format("{}/BundleCache/{:016x}{:016x}", Application::Instance().persistentDataPath, hash[0],
                       hash[1]);
}

void WebBundleRequest::Load() {
    if (cache && Files::Exists(CachePath())) {
        try {
            // The copy is the body as it was downloaded, prefix included, hence the same offset as
            // in `Advance`.
            asset = Bundle::Open(CachePath(), kPrefixSize);
            return SetState(LoadState::Loaded);
        } catch (const DataError& failure) {
            Log::Warning(failure.what());  // The download replaces the damaged copy.
        }
    }
    // A negative length becomes 0, as the cast would otherwise turn it into an enormous ceiling.
    mDownload.emplace(name, HttpOptions{.maxBytes = static_cast<uint64_t>(std::max<int64_t>(len, 0))});
    SetState(LoadState::LoadAssetBundle);
}

void WebBundleRequest::Unload() {
    mDownload.reset();
    BundleRequest::Unload();
}

void WebBundleRequest::Advance() {
    if (!mDownload->Poll()) return;
    if (!mDownload->Error().empty()) return Fail(mDownload->Error());
    Finish([&] { return Bundle::FromMemory(name, mDownload->Body(), kPrefixSize); },
           "unable to load assetBundle:" + name);
    // Written only once the bundle has opened, so a body that does not open is not cached. A
    // failed write is just a warning, because the bundle is already loaded.
    if (cache && asset && !Files::Write(CachePath(), mDownload->Body())) Log::Warning("cannot cache " + name);
    // The body is used by both steps above, so it is let go last.
    mDownload.reset();
}

}  // namespace brevan
