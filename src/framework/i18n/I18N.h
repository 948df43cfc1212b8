/// Every word that the player reads, in the language of the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Font.h"
#include "framework/core/Namespaces.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace TileGame::Scripts::I18N {

/// The font of the language; none before `Init`.
inline FontPtr fontAsset;
/// Whether labels have to leave the font they were designed with.
inline bool needChangeFont = false;

/// Loads the font and its materials.
void Init();
void InitMaterials(const std::string& prefix);
/// Gives the label the language's counterpart of the material with that name.
void RefreshMaterial(Text* text, std::string_view sharedMaterialName);

/// The text of a key. A key without a row is reported as a problem and comes back trimmed.
std::string T(std::string_view i18NCode);
/// The same with "%n%", and then "%n1%", filled in.
std::string T(std::string_view i18NCode, std::string_view n, std::string_view n1 = {});
std::string T(std::string_view i18NCode, int64_t n);

/// What the language writes between the thousands of a number: a comma, a point, or in French a narrow
/// no-break space where the language's font has one and a no-break space where it has not.
std::string_view ThousandsSeparator();
/// A number with that separator between its thousands: "12,500", "12.500", …. A language whose first group
/// needs two digits leaves a number of four as it is: "4800" in Spanish.
std::string FormatN0(int64_t number);
/// The same for a whole number written out, keeping its sign: "+1000" becomes "+1.000" in German. None
/// when the text is no such number.
std::optional<std::string> FormatAmount(std::string_view amount);

/// Applies texts, fonts and materials to every label on and below `root`, inactive ones too.
void Apply(const SceneObject& root);

}  // namespace TileGame::Scripts::I18N
