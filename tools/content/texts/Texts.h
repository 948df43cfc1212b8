/// Reads and checks the translated texts.
#pragma once

#include <functional>

#include "content/pipeline/Build.h"

namespace content {

/// Whether the font of a language, such as "ja", can draw a character.
using GlyphTest = std::function<bool(std::string_view language, char32_t character)>;

/// Adds the files' texts to the build's i18n table, and an error for each faulty one.
void AddTexts(Build& build, const std::vector<SourceFile>& files, const GlyphTest& hasGlyph);

}  // namespace content
