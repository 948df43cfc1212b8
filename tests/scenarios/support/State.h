/// The driver's answer to `state`: what a player could see and knows at one moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace scenario {

/// Window pixels from the top left.
struct Point {
    int x = 0, y = 0;
};

struct State {
    struct Items {
        int bomb = 0, hint = 0, shuffle = 0, light = 0;
    };
    struct Tile {
        int layer = 0;
        float x = 0.0f, y = 0.0f;
        int kind = 0;
        bool free = false, golden = false, selected = false;
        Point at;
    };
    struct Control {
        std::string id;
        Point at;
        bool reachable = false;
    };
    struct Label {
        std::string id, text;
        bool fits = true;
    };

    explicit State(engine::Value answer);

    bool IsOpen(std::string_view window) const;
    /// Empty when no window is open.
    std::string TopWindow() const { return windows.empty() ? "" : windows.back(); }
    /// None unless the control is in view.
    std::optional<Control> FindControl(std::string_view id) const;
    bool CanTap(std::string_view id) const;
    /// Whether a visible label reads exactly so.
    bool Shows(std::string_view text) const;

    engine::Value json;  ///< The whole answer.
    int level = 0, coins = 0, score = 0, touchLocks = 0;
    Items items;
    std::string gameState, gameType;
    std::string ad;  ///< Empty, "interstitial" or "rewarded".
    std::vector<std::string> windows, links, problems;
    std::vector<Tile> tiles;
    std::vector<Control> controls;
    std::vector<Label> texts;
};

}  // namespace scenario
