#include "assets/WebRequests.h"

#include "engine/audio/AudioClip.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/Bundle.h"
#include "engine/render/Texture.h"

namespace brevan {

void WebAssetRequest::Load() {
    mDownload.emplace(name);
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

void WebBundleRequest::Load() {
    mDownload.emplace(name);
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
    mDownload.reset();
}

}  // namespace brevan
