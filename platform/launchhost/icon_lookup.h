// The icon that stands for a program file.
#pragma once

#include <QImage>
#include <QString>

namespace lumika::launchhost {

struct IconLookup {
    QImage image;    // 32 by 32 when found
    int failure = 1; // when no image: 0 the program has no icon, 1 no program or icon file
};

// A desktop entry's Icon=; else for a program the icon theme's icon named after it; else an
// icon or image file itself.
IconLookup lookUpIcon(const QString& file);

} // namespace lumika::launchhost
