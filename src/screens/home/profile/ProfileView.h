/// Lets the player choose an avatar and a nick name. Each change is saved as it is made.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ProfileView final : public UIWindowBase {
public:
    Ref<Button> closeBtn;
    Ref<Button> saveBtn;
    Ref<Button> editBtn;
    std::vector<Ref<Image>> avatarList;
    std::vector<Ref<SceneObject>> avatarBorderList;
    Ref<Image> curAvatar;
    Ref<InputField> nickNameInputField;

    /// Avatars count from 1.
    static SpritePtr AvatarSprite(int number);

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void StartEditNickName() const { nickNameInputField->Activate(); }
    /// An empty name leaves the previous one.
    void ConfirmNickName(const std::string& newNickName) const;
    void EndEditCallback(const std::string& text) const { ConfirmNickName(text); }
    void SubmitCallback(const std::string& text) const { ConfirmNickName(text); }
    void UpdateAvatarBorder() const;
    void UpdateAvatar() const;

private:
    void ShowNickName() const;
};

class ProfileViewMediator final : public WindowMediator<ProfileView> {
public:
    explicit ProfileViewMediator(ProfileView& view);
};

}  // namespace Corvane::UI
