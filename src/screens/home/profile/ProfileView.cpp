/*
 * Writes avatar and name choices straight to the player's record and redraws the window from that
 * record. A click on an avatar goes through UpdateAvatarBorder, and the end of a text edit goes
 * through ConfirmNickName; both send UPDATE_PROFILE. The save and close buttons therefore do the
 * same thing: they announce the change to the home page and close.
 */
#include "screens/home/profile/ProfileView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "player/UserProxy.h"

namespace Corvane::UI {
namespace {

constexpr int kNickNameLimit = 12;
constexpr size_t kIdCharactersInDefaultName = 4;

// The prefix and the last four characters of the user id. The minimum keeps the subtraction from
// wrapping around for shorter ids: with two characters it starts at 0 and takes both.
std::string DefaultNickName() {
    const std::string& id = Player().UserId();
    return ConstDefine::PROFILE_NICK_NAME_PREFIX +
           id.substr(id.size() - std::min(id.size(), kIdCharactersInDefaultName));
}

}  // namespace

SpritePtr ProfileView::AvatarSprite(int number) {
    return AssetLoader::LoadSprite("tex_profile_" + std::to_string(number), Res::ATLAS_EVENT);
}

void ProfileView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(closeBtn));
    fields(FIELD(saveBtn));
    fields(FIELD(editBtn));
    fields(FIELD(avatarList));
    fields(FIELD(avatarBorderList));
    fields(FIELD(curAvatar));
    fields(FIELD(nickNameInputField));
}

void ProfileView::OnInit() {
    for (int i = 0; i < std::ssize(avatarList); ++i) {
        // The list position counts from 0 and the avatar number from 1, so the first image selects
        // avatar 1.
        CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(avatarList[i]).Subscribe(*this, [this, i] {
            Player().SetAvatarIndex(i + 1);
            UpdateAvatarBorder();
        });
    }
    nickNameInputField->characterLimit = kNickNameLimit;
    nickNameInputField->onEndEdit.Subscribe(*this,
                                            [this](const std::string& text) { EndEditCallback(text); });
}

void ProfileView::OnOpen() {
    UIWindowBase::OnOpen();
    if (!Player().HasPopupProfileWindow()) Player().SetHasPopupProfileWindow(true);
    ShowNickName();
    UpdateAvatarBorder();
}

void ProfileView::OnClose() {
    UIWindowBase::OnClose();
    SendNotification(NotiName::UPDATE_HOME_PAGE_PROFILE);
}

void ProfileView::ConfirmNickName(const std::string& newNickName) const {
    if (!newNickName.empty()) {
        Player().SetNickName(newNickName);
        SendNotification(NotiName::UPDATE_PROFILE);
    }
    // Also runs for an empty input, to put the saved or default name back into the field.
    ShowNickName();
}

// Compares positions with the record, so avatarBorderList must be in the same order as avatarList.
// OnOpen calls this too, so opening the window also sends UPDATE_PROFILE.
void ProfileView::UpdateAvatarBorder() const {
    for (int i = 0; i < std::ssize(avatarBorderList); ++i) {
        avatarBorderList[i]->SetActive(Player().AvatarIndex() == i + 1);
    }
    UpdateAvatar();
    SendNotification(NotiName::UPDATE_PROFILE);
}

void ProfileView::UpdateAvatar() const {
    curAvatar->sprite = AvatarSprite(Player().AvatarIndex());
}

// The default name is only displayed here, not saved.
void ProfileView::ShowNickName() const {
    nickNameInputField->SetText(Player().NickName().empty() ? DefaultNickName() : Player().NickName());
}

ProfileViewMediator::ProfileViewMediator(ProfileView& view) : WindowMediator(view) {
    const auto leave = [this] {
        SendNotification(NotiName::UPDATE_HOME_PAGE_PROFILE);  // Before the page shows through.
        View().Close();
    };
    OnClick(view.saveBtn, leave);
    OnClick(view.closeBtn, leave);
    OnClick(view.editBtn, [this] { View().StartEditNickName(); });
}

}  // namespace Corvane::UI
