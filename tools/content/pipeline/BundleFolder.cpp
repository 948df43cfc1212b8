/*
 * Groups assets by the bundle name of their path and writes a file for each group, then a manifest
 * that lists bundles, assets and dependencies. Items must be added before the dependencies that
 * start from them, and `Write` comes last. Bundles are numbered by their place in the sorted map,
 * so the ids do not depend on the order of adding. Digests are formed from the items' keys, so an
 * unchanged bundle is recognised without fetching its payloads.
 */
#include "content/pipeline/BundleFolder.h"

#include <filesystem>
#include <fstream>

#include "assets/Assets.h"
#include "assets/Manifest.h"
#include "assets/ManifestRequest.h"
#include "assets/PackagedAssets.h"
#include "content/pipeline/SourceFile.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"

namespace content {
namespace {

using namespace brevan;
using PackagedAssets::BundleNameOf;
namespace fs = std::filesystem;

// The prefix shows which content was meant, and opening the bundle behind it shows whether the
// file can be read. A damaged file counts as outdated and is written anew.
bool IsUpToDate(const std::string& path, const std::string& prefix) {
    std::string found(prefix.size(), '\0');
    std::ifstream(path, std::ios::binary).read(found.data(), static_cast<std::streamsize>(found.size()));
    try {
        return found == prefix && Bundle::Open(path, prefix.size());
    } catch (const DataError&) {
        return false;
    }
}

// The index is taken before appending, so it is also the new text's place: a third text added to
// two gets 2.
int IndexOrAppend(std::vector<std::string>& texts, const std::string& text) {
    const auto index = std::find(texts.begin(), texts.end(), text) - texts.begin();
    if (index == std::ssize(texts)) texts.push_back(text);
    return static_cast<int>(index);
}

}  // namespace

void BundleFolder::Add(Item item) {
    mBundles[BundleNameOf(item.path)].items.push_back(std::move(item));
}

void BundleFolder::AddDependency(const std::string& path, const std::string& neededPath) {
    const std::string bundle = BundleNameOf(path);
    const std::string needed = BundleNameOf(neededPath);
    // Assets of one bundle arrive together and need no entry. `at` throws when no item of the
    // first path's bundle was added.
    if (bundle != needed) mBundles.at(bundle).dependencies.insert(needed);
}

void BundleFolder::Write() const {
    Manifest manifest;
    for (const auto& [name, contents] : mBundles) {
        BundleRef bundle{.name = name, .id = static_cast<int>(manifest.bundles.size())};
        bundle.hash = WriteBundle(name, contents.items);
        // The size can be read only after `WriteBundle` has put the file in place.
        bundle.len = static_cast<int64_t>(fs::file_size(mFolder + "/" + name));
        for (const std::string& needed : contents.dependencies) {
            // The place in the map equals the id, even for a bundle the loop has not reached: with
            // a, b and c, the entry for a can already name c as 2.
            bundle.deps.push_back(static_cast<int>(std::distance(mBundles.begin(), mBundles.find(needed))));
        }
        for (const Item& item : contents.items) {
            const fs::path path(item.path);
            manifest.assets.push_back(
                {path.filename(), bundle.id, IndexOrAppend(manifest.dirs, path.parent_path())});
        }
        manifest.bundles.push_back(std::move(bundle));
    }

    const std::string payload = manifest.Encode();
    // Keyed by its own payload, so an unchanged manifest is not rewritten either.
    WriteBundle(ManifestRequest::kBundleName, {{Assets::ManifestAsset, std::string(Manifest::kAssetType),
                                                Key{payload}, [&] { return BundleFormat::Pack(payload); }}});
    // Comes last, so that old bundles go only once the new manifest no longer names them.
    RemoveStaleBundles();
}

std::string BundleFolder::WriteBundle(const std::string& name, const std::vector<Item>& items) const {
    Key key;
    for (const Item& item : items) key.Add(item.path + item.type + item.key.Text());
    // The file carries just the start of the digest, while the manifest gets the whole.
    const std::string prefix = key.Text().substr(0, BundleRequest::kPrefixSize);
    const std::string path = mFolder + "/" + name;
    if (!IsUpToDate(path, prefix)) {
        BundleWriter writer;
        for (const Item& item : items)
            writer.AddPacked(fs::path(item.path).filename(), item.type, item.packed());
        WriteFile(path, prefix + writer.Bytes());
    }
    return key.Text();
}

void BundleFolder::RemoveStaleBundles() const {
    for (const fs::directory_entry& file : fs::directory_iterator(mFolder)) {
        const std::string name = file.path().filename();
        // The manifest's bundle is not in the map, so it is spared by name.
        const bool built = mBundles.contains(name) || name == ManifestRequest::kBundleName;
        if (name.ends_with(Assets::Extension) && !built) fs::remove(file.path());
    }
}

}  // namespace content
