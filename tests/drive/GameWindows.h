/// What the driver knows of the game's window manager.
#pragma once

#include <string>
#include <vector>

#include "drive/Names.h"

namespace drive {

/// Lowest first, by short class name.
std::vector<Surface> OpenWindows();
/// The open windows and a showing ad.
std::vector<Surface> Surfaces();

/// Opens a window without animation. Throws `Refusal` for an unknown name.
void OpenWindow(const std::string& shortClassName);
/// The same with animation, for "NAME" or "NAME TEXT|TEXT"; the two texts become its arguments.
void PopUpWindow(const std::string& nameAndTexts);

}  // namespace drive
