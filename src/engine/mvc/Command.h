/// Work bound to a notification name. Each notification gets a fresh command object.
#pragma once

#include "engine/mvc/Notification.h"

namespace engine {

class Command : public Notifier {
public:
    virtual ~Command() = default;
    virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine
