/// A named message, and the base of those who send one.
#pragma once

#include <any>
#include <string_view>

namespace engine {

/// Valid only while it is being handled.
struct Notification {
    std::string_view name;
    std::any body;  ///< A text always arrives as `std::string`, however it was sent.
    std::string_view type;

    /// None when the body is absent or of another type.
    template <class T>
    const T* Body() const {
        return std::any_cast<T>(&body);
    }
};

class Notifier {
public:
    /// Sends through the facade of the process. Before there is one, nobody can be listening.
    static void SendNotification(std::string_view name, std::any body = {}, std::string_view type = {});
};

}  // namespace engine
