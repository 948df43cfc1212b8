/// The load of one asset, shared by everyone who asks for its path. This base class is also the request
/// for a path that no bundle holds, which fails at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/Reference.h"
#include "engine/core/Asset.h"
#include "engine/reactive/Routine.h"

namespace brevan {

enum class LoadState { Init, LoadAssetBundle, LoadAsset, Loaded, Unload };

/// The class of asset that a caller asks for; by default any.
class AssetType {
public:
    template <class T>
    static AssetType Of() {
        AssetType type;
        type.mMatches = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        return type;
    }
    bool Matches(const Asset& asset) const { return !mMatches || mMatches(asset); }
    bool operator==(const AssetType&) const = default;

private:
    bool (*mMatches)(const Asset&) = nullptr;
};

class AssetRequest : public Reference, public std::enable_shared_from_this<AssetRequest> {
public:
    using Callback = std::function<void(AssetRequest&)>;

    std::string name;  ///< The asset's path; for a bundle, the path of its file.
    AssetType assetType;
    AssetPtr asset;
    std::string error;  ///< Empty while all is well.
    /// Each runs once, in the first per-frame update that finds the request done, and never inside a
    /// load call. One that throws drops those behind it.
    std::vector<Callback> completed;

    /// None when loading failed or the asset is of another class.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    LoadState State() const { return mLoadState; }
    bool IsDone() const { return mLoadState == LoadState::Loaded || mLoadState == LoadState::Unload; }
    /// From 0 to 1.
    float Progress() const;
    /// For a routine: `co_await request->Done();`.
    WaitUntil Done() const;

    // The steps by which `Assets` drives a request.
    virtual void Load();
    /// Finishes a pending load now, blocking.
    virtual void LoadImmediate() {}
    /// True while the request needs further updates.
    bool Update();
    virtual void Unload();

protected:
    static constexpr const char* kNoAsset = "asset == null";

    /// Takes a pending load one step further.
    virtual void Advance() {}
    virtual float PendingProgress() const { return 0.0f; }

    void SetState(LoadState state) { mLoadState = state; }
    /// Ends the load with what `load` gives; when that is no asset of the right type, with `failure`.
    void Finish(const std::function<AssetPtr()>& load, const std::string& failure);
    void Fail(std::string reason);

    /// The last element of `name`, by which a bundle knows the asset.
    std::string FileName() const;

private:
    LoadState mLoadState = LoadState::Init;
};

using AssetRequestPtr = std::shared_ptr<AssetRequest>;

}  // namespace brevan
