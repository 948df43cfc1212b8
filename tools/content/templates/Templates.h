/// The parts of the template step.
#pragma once

#include "content/pipeline/Build.h"

namespace content {

inline constexpr std::string_view kTemplateFolder = "content/templates/";

/// The asset path of a template such as "ui/shop/offer.yaml" (the extension is optional); empty when
/// its first folder is none that holds templates.
std::string TemplateAssetPath(const std::string& source);

/// Builds the table of window classes from windows.yaml, once the templates are added.
void BuildWindowTable(Build& build, const Value& windows);

}  // namespace content
