// Records the character's voice clips through the speech script (espeak-ng and sox).
#pragma once

#include "asset_catalog.h"

#include <QString>

namespace lumika::assets {

// Speaks `asset.source` into `path`, faster when the first take is longer than the clip's budget.
// Returns an empty string on success, else what went wrong.
QString recordVoice(const AssetEntry& asset, const QString& script, const QString& path);

} // namespace lumika::assets
