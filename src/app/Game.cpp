#include "app/Game.h"

#include <algorithm>
#include <future>

#include "app/Registry.h"
#include "assets/ManifestRequest.h"
#include "assets/PackagedAssets.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Application.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Preparation.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "framework/constants/Res.h"
#include "framework/display/FPS.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/startup/LoadingPage.h"
#include "framework/ui/UIManager.h"
#include "game/board/Tile.h"
#include "player/GMCommand.h"

namespace TileGame::Scripts {
namespace {

namespace Keys = Corvane::UI::WindowKeys;

// The windows that a player is likely to open first from the home page, soonest first; made ahead once the
// first screen is up. The pass draws on the shop's pictures, and the others open quickly enough as they are.
constexpr std::string_view kOpenedSoonest[] = {Keys::ShopView, Keys::CalendarChallengeView};

void PrepareAhead() {
    std::vector<Action> steps;
    for (std::string_view key : kOpenedSoonest)
        steps.emplace_back([key] { Corvane::UI::Windows().Prepare(key); });
    Preparation::Ahead(std::move(steps));
    // Whatever the player opens, the next board draws the faces of the tiles, and on the home page it is
    // what the player is likeliest to start.
    Preparation::Soon([] {
        for (TileKind kind = 1; kind <= kLastKind; ++kind) Tile::FaceSprite(kind);
    });
}

/// Kept once the window's GL context has settled how textures are laid out, which decoding them needs. Never
/// destroyed, as the thread that reads ahead may still wait for it while the process exits.
std::promise<void>& DrawingSettled() {
    static auto* settled = new std::promise<void>;
    return *settled;
}

/// Decodes the pictures of an atlas read ahead, once textures can be decoded.
void PreparePages(const AssetPtr& asset, const std::shared_future<void>& settled) {
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
    if (!atlas) return;
    settled.wait();
    std::vector<Texture*> pages;
    for (const auto& [name, sprite] : atlas->Sprites()) {
        if (sprite && sprite->texture && std::ranges::count(pages, sprite->texture.get()) == 0)
            pages.push_back(sprite->texture.get());
    }
    for (Texture* page : pages) page->Prepare();
}

}  // namespace

void ReadAhead() {
    // Every first screen draws the common atlas, whose page is the largest picture that it decodes.
    Bundle::Wanted common = brevan::PackagedAssets::Place(Res::ATLAS_COMMON);
    common.then = [settled = DrawingSettled().get_future().share()](const AssetPtr& atlas) {
        PreparePages(atlas, settled);
    };
    Bundle::ReadAhead({brevan::PackagedAssets::Place(kScenes[0]), brevan::ManifestRequest::PackagedManifest(),
                       brevan::PackagedAssets::Place(Res::TILETABLE), std::move(common)});
}

void WindowOpened() {
    GlTexture::SwapsChannels();
    DrawingSettled().set_value();
}

void StartGame() {
    RegisterComponents();
    GMCommand::RegisterAll();
    AssetSource::Install(brevan::PackagedAssets::Load);
    const TemplatePtr scene = AssetSource::Load<ObjectTemplate>(kScenes[0]);
    if (!scene) throw DataError("the bundles hold no start scene");
    scene->InstantiateScene();
    PrepareAhead();

    if (Application::Instance().developerMode) SceneObject::Create("FPS").AddComponent<FPS>();
}

bool IsLoading() {
    const auto* page = Scene::Instance().FindComponent<LoadingPage>();
    return page && page->GetStatus() == LoadingPage::Status::Loading;
}

}  // namespace TileGame::Scripts
