/// Expands `use`, `with`, `repeat`, `each` and `if` (see docs/templates.md) into plain nodes.
#pragma once

#include <map>

#include "content/pipeline/SourceFile.h"

namespace content {

class Pieces {
public:
    /// Adds the shared piece named after the file. Throws `DataError` when there is one of that name.
    void Add(const SourceFile& file);

    /// The tree of a template file. Throws `DataError`, naming file and line.
    engine::Value Expand(const engine::Value& document) const;

private:
    std::map<std::string, engine::Value> mShared;
};

}  // namespace content
