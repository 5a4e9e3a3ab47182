// One PNG of every frame, icon and card of a media folder, for a person to look at.
#pragma once

#include <QDir>
#include <QString>

namespace lumika::assets {

bool writeContactSheet(const QDir& media, const QString& path);

} // namespace lumika::assets
