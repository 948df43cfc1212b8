/*
 * Loads encoded theme pictures, turns them into sprites and caches them by theme index. Each kind
 * of picture has its own `ThemeSprites`, whose `Get` tries the cache, then loads the file and
 * passes it to `Decode`, which fills the cache. The sprites stay cached for the life of the
 * process.
 */
#include "framework/res/ThemeImages.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "framework/constants/ConstDefine.h"
#include "framework/constants/PathDefine.h"
#include "framework/res/AssetLoader.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI::UIHelper {
namespace {

/// One kind of picture of every theme.
class ThemeSprites {
public:
    ThemeSprites(const char* folder, Vec2 size) : mFolder(folder), mSize(size) {}

    SpritePtr Cached(int index) const {
        const auto found = mSprites.find(index);
        return found == mSprites.end() ? nullptr : found->second;
    }

    SpritePtr Decode(int index, const std::shared_ptr<TextAsset>& picture) {
        // A missing picture is not cached, so the next call for that index looks for the file
        // again.
        if (!picture) return nullptr;
        return mSprites[index] = Sprite::FromTexture(Texture::FromEncoded(picture->bytes), mSize,
                                                     fmt::format("{}/{}", mFolder, index));
    }

    SpritePtr Get(int index) {
        if (SpritePtr sprite = Cached(index)) return sprite;
        // Index 3 of the "Bg" folder gives a path that ends in "/Bg/3.bytes".
        const std::string path = fmt::format("{}/{}/{}.bytes", PathDefine::TEXTURE_PATH_PRE, mFolder, index);
        const brevan::AssetRequestPtr request =
            AssetLoader::LoadAsset(path, brevan::AssetType::Of<TextAsset>());
        AssetLoader::UnloadAsset(*request);
        return Decode(index, request->As<TextAsset>());
    }

private:
    const char* mFolder;
    Vec2 mSize;
    std::map<int, SpritePtr> mSprites;
};

ThemeSprites mBgSprDict("Bg", {1080.0f, 1920.0f});
ThemeSprites mBlurBgSprDict("BlurBg", {1080.0f, 1920.0f});
ThemeSprites mBgIconSprDict("BgIcon", {320.0f, 475.0f});

}  // namespace

SpritePtr GetBg(int bgIndex) {
    return mBgSprDict.Get(bgIndex);
}

SpritePtr GetBlurBg(int bgIndex) {
    return mBlurBgSprDict.Get(bgIndex);
}

SpritePtr GetBgIcon(int bgIndex) {
    return mBgIconSprDict.Get(bgIndex);
}

SpritePtr GetIndex0Bg() {
    // Whichever of this and `GetBg(0)` first finds a picture fills place 0, and both return that
    // sprite from then on.
    if (SpritePtr sprite = mBgSprDict.Cached(0)) return sprite;
    return mBgSprDict.Decode(0, CustomParam::Instance()->index0Bg);
}

void CoverScreen(const Component& background) {
    const Vec2 needed = Windows().GetRealGameSize() / Vec2(ConstDefine::BG_WIDTH, ConstDefine::BG_HEIGHT);
    // The larger ratio covers both sides and lets the other one overhang. A game size of 1080 x
    // 2400 needs 1 across and 1.25 down, so the background grows to 1350 x 2400.
    background.transform().SetLocalScale(std::max(needed.x, needed.y));
}

}  // namespace Corvane::UI::UIHelper
