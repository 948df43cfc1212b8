// Compiles the authored templates into plain ones and checks them against the real components.

#include "content/templates/Templates.h"

#include <fmt/core.h>

#include "app/Registry.h"
#include "content/Steps.h"
#include "content/templates/Pieces.h"
#include "content/templates/Styles.h"
#include "engine/core/Problems.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/i18n/I18N.h"

namespace content {
namespace {

using Texts = CorvaneTable::RowMap<CorvaneTable::Tab_I18n>;

struct Destination {
    std::string_view folder, assetFolder, extension;
};

constexpr Destination kDestinations[] = {
    {"game/", "Assets/Game/GameRes/Prefabs/Game/", ".prefab"},
    {"ui/", "Assets/Game/GameRes/Prefabs/UI/", ".prefab"},
    {"particle/", "Assets/Game/GameRes/Prefabs/Particle/", ".prefab"},
    {"resources/", "Assets/Resources/", ".prefab"},
    {"scenes/", "Assets/Game/Scenes/", ".scene"},
};

constexpr const char* kMarker = "I18NTextMarker";

/// The files of the template folder, by their part in it.
struct Sources {
    Pieces pieces;
    Value styles;
    Value windows;
    std::vector<SourceFile> templates;
};

// Cuts by length alone, so the file must come from the template folder.
std::string WithinFolder(const SourceFile& file) {
    return file.path.substr(kTemplateFolder.size());
}

Sources ReadSources(Build& build) {
    Sources sources;
    // All pieces, styles and templates are gathered before anything is expanded, so the order of
    // the files does not matter. Each file has its own `Try`, which ties an error to that file and
    // lets the loop go on.
    for (const SourceFile& file : build.Sources(std::string(kTemplateFolder), ".yaml")) {
        build.Try([&] {
            const std::string path = WithinFolder(file);
            if (path == "styles.yaml") {
                sources.styles = file.Yaml();
            } else if (path == "windows.yaml") {
                sources.windows = file.Yaml();
            } else if (path.starts_with("pieces/")) {
                sources.pieces.Add(file);
            } else if (!TemplateAssetPath(path).empty()) {
                sources.templates.push_back(file);
            } else {
                build.Error(file.path +
                            ": templates belong under game, ui, particle, resources, scenes or pieces");
            }
        });
    }
    return sources;
}

/// Turns `key` and `amount` inside `Text` into a marker component, and checks them.
void MarkText(Value& node, const Texts& texts) {
    // Works on a copy that is written back after each field. `Text: {key: shop.buy, amount: 4800}`
    // loses both fields, and the marker gets the key and the amount "4800".
    Value text = node["Text"];
    for (const char* field : {"key", "amount"}) {
        if (!text.Find(field)) continue;
        const Value value = text[field];
        // Starts from the marker already there, so the second field joins the first instead of
        // replacing it.
        Value marker = node[kMarker];
        // YAML reads an amount such as 4800 as a number.
        marker.Set(field, value.IsInt() ? Value(std::to_string(value.AsInt64())) : value)
            .SetOrigin(value.Origin());
        marker.SetOrigin(text.Origin());
        text.Erase(field);
        node.Set("Text", text);
        node.Set(kMarker, std::move(marker));
    }
    // The checks read the marker rather than `Text`, so they also cover a marker written out in
    // the template.
    const Value& key = node[kMarker]["key"];
    if (!key.IsNull() && !key.AsString().empty() && !texts.Find(key.AsString())) {
        key.Fail(fmt::format("unknown text key \"{}\"", key.AsString()));
    }
    const Value& amount = node[kMarker]["amount"];
    if (!amount.IsNull() && !TileGame::Scripts::I18N::FormatAmount(amount.AsString())) {
        amount.Fail(fmt::format("\"{}\" is no whole number", amount.AsString()));
    }
}

// A key with a capital first letter is a component and gets its styles. `MarkText` waits until the
// loop is over, because it adds to the map being walked, and because a style may supply `key` or
// `amount`.
void FinishNode(Value& node, const Styles& styles, const Texts& texts) {
    for (auto& [key, value] : node.EditMap()) {
        if (std::isupper(static_cast<unsigned char>(key[0]))) value = styles.Apply(value);
        if (key != "children") continue;
        for (Value& child : value.EditList()) FinishNode(child, styles, texts);
    }
    MarkText(node, texts);
}

/// Instantiates each template, which fails wherever it does not fit the components or names an asset
/// that is not built. The assets that it asks for become its dependencies.
void CheckTemplates(Build& build, const std::vector<SourceFile>& files, const std::vector<Value>& trees) {
    TileGame::Scripts::RegisterComponents();
    // Shared by all templates, so that an asset used by several is loaded once.
    std::map<std::string, AssetPtr> loaded;
    for (size_t i = 0; i < files.size(); ++i) {
        // A tree is still null when its expansion failed, so there is nothing to check.
        if (trees[i].IsNull()) continue;
        // Installed anew for each template because `user` differs, and the dependencies must go to
        // the template that asks.
        AssetSource::Install([&, user = TemplateAssetPath(WithinFolder(files[i]))](const std::string& path) {
            AssetPtr& asset = loaded[path];
            if (!asset) asset = build.Load(path);
            if (asset) build.AddDependency(user, path);
            return asset;
        });
        // The list of problems is global; without this, those of one template would be reported
        // again for the next.
        Problems::Clear();
        build.Try([&] {
            ObjectTemplate(trees[i]).Check();
            for (const std::string& problem : Problems::All()) build.Error(problem);
        });
    }
    // The installed function refers to `loaded` and must not outlive it.
    AssetSource::Install(nullptr);
}

}  // namespace

// Just the first folder and the bare file name count: "ui/shop/offer.yaml" becomes
// "Assets/Game/GameRes/Prefabs/UI/offer.prefab". File names must therefore be unique across the
// subfolders of one destination.
std::string TemplateAssetPath(const std::string& source) {
    for (const auto& [folder, assetFolder, extension] : kDestinations) {
        if (source.starts_with(folder))
            return fmt::format("{}{}{}", assetFolder, SourceFile{source}.Stem(), extension);
    }
    return {};
}

void BuildTemplates(Build& build) {
    const Sources sources = ReadSources(build);
    const Styles styles(sources.styles);
    // Sized beforehand, so each call below writes its own element and the order of the calls does
    // not matter.
    std::vector<Value> trees(sources.templates.size());
    build.ForEachIndex(trees.size(), [&](size_t index) {
        const SourceFile& file = sources.templates[index];
        Value document = file.Yaml();
        // Set before the expansion, so that the file's name also wins over a name that the root's
        // piece brings.
        if (!document.Find("name")) document.Set("name", file.Stem());
        Value tree = sources.pieces.Expand(document);
        FinishNode(tree, styles, build.tables.I18nById);
        build.Add(TemplateAssetPath(WithinFolder(file)), AssetTypes::kTemplate, tree.ToCbor());
        trees[index] = std::move(tree);
    });
    // Runs after every template is added, as one template may load another.
    CheckTemplates(build, sources.templates, trees);
    // The window table looks up built templates, so after a failure it would report missing ones
    // that are just a consequence.
    if (build.Errors().empty()) BuildWindowTable(build, sources.windows);
}

}  // namespace content
