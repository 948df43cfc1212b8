/*
 * Turns a manifest into CBOR and back. Both directions go through a `Value` tree whose root holds
 * four lists, and `Decode` looks up the same keys that `Encode` writes, so a key renamed in one
 * has to be renamed in the other.
 */
#include "assets/Manifest.h"

#include "engine/core/Value.h"

namespace brevan {
namespace {

template <class T>
Value ToList(const std::vector<T>& items) {
    return Value::List(items.begin(), items.end());
}

std::vector<std::string> ToTexts(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.AsList()) texts.push_back(item.AsString());
    return texts;
}

}  // namespace

std::string Manifest::Encode() const {
    Value::List assetRows;
    for (const AssetRef& ref : assets) {
        assetRows.emplace_back(Value::Map{{"name", ref.name}, {"bundle", ref.bundle}, {"dir", ref.dir}});
    }
    Value::List bundleRows;
    for (const BundleRef& ref : bundles) {
        bundleRows.emplace_back(Value::Map{{"name", ref.name},
                                           {"id", ref.id},
                                           {"deps", ToList(ref.deps)},
                                           {"len", ref.len},
                                           {"hash", ref.hash}});
    }
    Value root;
    root.Set("activeVariants", ToList(activeVariants));
    root.Set("dirs", ToList(dirs));
    root.Set("assets", std::move(assetRows));
    root.Set("bundles", std::move(bundleRows));
    return root.ToCbor();
}

// The unnamed parameter is there for the signature that `AssetTypes::Register` is given.
AssetPtr Manifest::Decode(const std::string&, std::string payload) {
    const Value root = Value::FromCbor(payload);
    auto manifest = std::make_shared<Manifest>();
    manifest->activeVariants = ToTexts(root["activeVariants"]);
    manifest->dirs = ToTexts(root["dirs"]);
    // Rows keep their order in both directions, because `bundle`, `dir` and `deps` are positions
    // in lists: with bundles A and B, a `deps` of {1} means B.
    for (const Value& row : root["assets"].AsList()) {
        manifest->assets.push_back({row["name"].AsString(), row["bundle"].AsInt(), row["dir"].AsInt()});
    }
    for (const Value& row : root["bundles"].AsList()) {
        // The braces fill `BundleRef` in the order of its members, so moving a member there moves
        // the values here. `deps` starts empty and is filled below.
        BundleRef ref{
            row["name"].AsString(), row["id"].AsInt(), {}, row["len"].AsInt64(), row["hash"].AsString()};
        for (const Value& dependency : row["deps"].AsList()) ref.deps.push_back(dependency.AsInt());
        manifest->bundles.push_back(std::move(ref));
    }
    return manifest;
}

}  // namespace brevan
