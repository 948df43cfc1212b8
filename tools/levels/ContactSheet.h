/// Many boards on one page, for judging motifs by eye.
#pragma once

#include <string>
#include <vector>

#include "content/levels/Shape.h"

namespace content {

struct SheetEntry {
    std::string caption;
    Shape shape;
};

/// An SVG picture; every board is drawn at the size and with the layer shift that the game gives it.
std::string DrawContactSheet(const std::vector<SheetEntry>& entries);

}  // namespace content
