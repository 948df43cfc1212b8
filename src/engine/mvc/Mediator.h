/// Connects a view to the notifications it cares about. A mediator declares its handlers once, in its
/// constructor, and can own subscriptions and timers:
///
///     ShopViewMediator::ShopViewMediator(ShopView& view) : ViewMediator("ShopViewMediator", view) {
///         On(NotiName::UPDATE_COIN_VIEW, [this] { View().RefreshCoins(); });
///         On<ItemType>(NotiName::UPDATE_ITEM_INFO, [this](ItemType item) { View().RefreshItem(item); });
///     }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/mvc/Notification.h"

namespace engine {

class Mediator : public Object, public Notifier {
public:
    explicit Mediator(std::string name);
    ~Mediator() override;

    const std::string& MediatorName() const { return mName; }

    /// Read once, at registration and before `OnRegister`. By default, the names given to `On`.
    virtual std::vector<std::string> ListNotificationInterests() const;
    /// By default, runs the handlers given to `On`.
    virtual void HandleNotification(const Notification& notification);
    virtual void OnRegister() {}
    virtual void OnRemove() {}

protected:
    using Handler = std::function<void(const Notification&)>;

    void On(std::string_view name, Action handler);
    void On(std::string_view name, Handler handler);
    /// Hands over the body. A notification without a body of that type is reported as a problem.
    template <class Body>
    void On(std::string_view name, std::function<void(const Body&)> handler) {
        On(name, Handler([this, handler = std::move(handler)](const Notification& notification) {
               const Body* body = notification.Body<Body>();
               body ? handler(*body) : ReportWrongBody(notification);
           }));
    }

private:
    void ReportWrongBody(const Notification& notification) const;

    std::string mName;
    std::vector<std::pair<std::string, Handler>> mHandlers;
};

/// A mediator together with a weak handle to its view.
template <class ViewType>
class ViewMediator : public Mediator {
public:
    ViewMediator(std::string name, ViewType& view) : Mediator(std::move(name)), mView(&view) {}

    bool HasView() const { return mView.Get() != nullptr; }
    /// Throws once the view is destroyed.
    ViewType& View() const { return *mView; }

private:
    Ref<ViewType> mView;
};

}  // namespace engine
