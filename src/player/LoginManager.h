/// Logs the player in. The only way is as a guest, which needs nothing and always succeeds.
#pragma once

#include <memory>

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

enum class LoginType { None, ANONY };

class ILogin {
public:
    virtual ~ILogin() = default;
    virtual bool Login() = 0;
    virtual bool Retry() = 0;
    virtual bool Logout() = 0;
};

class GuestLogin final : public ILogin {
public:
    bool Login() override { return true; }
    bool Retry() override { return false; }
    bool Logout() override { return false; }
    /// A guest has no account to sign in to.
    void GuestLoginImp() {}
};

class LoginManager : public Singleton<LoginManager> {
public:
    bool Login(LoginType type) {
        ILogin* current = CreateLogin(type);
        return current && current->Login();
    }

    /// For a type without a login of its own, the current one, which may be none.
    ILogin* CreateLogin(LoginType type) {
        if (type == LoginType::ANONY) login = std::make_unique<GuestLogin>();
        return login.get();
    }

private:
    friend Singleton;
    LoginManager() = default;

    std::unique_ptr<ILogin> login;
};

}  // namespace TileGame::Scripts
