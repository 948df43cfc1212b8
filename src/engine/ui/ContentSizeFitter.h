/// Gives a label's rectangle the size of its text. (Layout groups fit by their own fields.)
#pragma once

#include "engine/ui/Layout.h"

namespace engine {

class ContentSizeFitter final : public Layout {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0.0f};
    float maxWidth = 0.0f;  ///< A longer text wraps or shrinks as the label says; 0 is no limit.

    void Bind(Fields& fields) override;

private:
    void Rebuild(bool force) override;
};

}  // namespace engine
