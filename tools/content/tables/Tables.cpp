// The table file, from the table sources and the rows that earlier steps made.

#include "content/Steps.h"
#include "content/tables/TableSources.h"
#include "framework/constants/Res.h"

namespace content {

void BuildTables(Build& build) {
    build.Add(TileGameConst::Res::TILETABLE, AssetTypes::kText,
              BuildTableFile(build.ProjectFolder() + "/content/tables", build.tables));
}

}  // namespace content
