/// The two encrypted save files. Each throws `DataError` unless the settings give it a 16-character password.
#pragma once

#include "engine/store/SaveStore.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::EncryptedSaves {

SaveSettings Sensitive();
SaveSettings ABTests();

}  // namespace TileGame::Scripts::EncryptedSaves
