/// A file that the content build reads, and file access that throws when it fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace content {

struct SourceFile {
    std::string path;  ///< Relative, as error messages show it.
    std::string bytes;

    /// The file name without its extension.
    std::string Stem() const;
    /// The name of the folder that it lies in.
    std::string Folder() const;
    engine::Value Yaml() const { return engine::Value::FromYaml(bytes, path); }
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

/// Every file below `root`/`folder` whose name ends in `extension`, sorted, with paths relative to
/// `root`. Hidden files are passed over, and a missing folder is an empty one.
std::vector<SourceFile> ReadFolder(const std::string& root, const std::string& folder,
                                   std::string_view extension = "");

}  // namespace content
