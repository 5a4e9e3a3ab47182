/*
 * Finds a 32 by 32 icon for a file name. Desktop entries name their own icon, executables use the
 * theme icon of the same name, and other files are read as images. Each route passes through one
 * fitting step, and the result tells a missing icon from a missing file.
 */
#include "icon_lookup.h"

#include "desktop_entry.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>

namespace lumika::launchhost {
namespace {

constexpr int kIconSize = 32;

// Scales to fit, keeps the proportions and centres the rest on transparency: 64 by 32 becomes 32
// by 16, drawn at (0, 8).
QImage fitted(const QImage& image) {
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const QImage scaled =
        image.width() == kIconSize && image.height() == kIconSize
            ? image
            : image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&icon);
    p.drawImage((kIconSize - scaled.width()) / 2, (kIconSize - scaled.height()) / 2, scaled);
    return icon;
}

QImage readImage(const QString& file) {
    QImageReader reader(file);
    QImage image = reader.read();
    return image.isNull() ? QImage() : fitted(image);
}

QImage themeIcon(const QString& name) {
    if (name.isEmpty())
        return {};
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        return {};
    return fitted(icon.pixmap(kIconSize, kIconSize).toImage());
}

// The failure code counts only when the image is null; otherwise it is 0.
IconLookup found(QImage image, int failure) {
    IconLookup result;
    result.failure = image.isNull() ? failure : 0;
    result.image = std::move(image);
    return result;
}

} // namespace

IconLookup lookUpIcon(const QString& file) {
    if (file.isEmpty())
        return {};
    if (isDesktopEntryName(file)) {
        const DesktopEntry entry = readDesktopEntry(file);
        if (!entry.valid)
            return {};
        const QImage image =
            QFileInfo(entry.icon).isAbsolute() ? readImage(entry.icon) : themeIcon(entry.icon);
        return found(image, 0);
    }
    QFileInfo info(file);
    // A name without a slash is searched for on the executable path, not in the current directory.
    if (!file.contains(u'/')) {
        const QString onPath = QStandardPaths::findExecutable(file);
        if (onPath.isEmpty())
            return {};
        info.setFile(onPath);
    }
    // Tested before the plain-file case, so an executable is not read as an image.
    if (info.isFile() && info.isExecutable())
        return found(themeIcon(info.fileName()), 0);
    if (info.isFile())
        return found(readImage(info.filePath()), 1);
    return {};
}

} // namespace lumika::launchhost
