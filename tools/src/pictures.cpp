/*
 * Draws SVGs into images with transparency and saves images in the format an asset asks for. Both
 * ways of drawing end in the same helper; the variant form first edits the SVG document in memory
 * to hide unwanted groups. Saving flattens transparency for BMPs, makes a palette where the format
 * needs one, and hands the result to the BMP or PNG writer.
 */
#include "pictures.h"

#include "bmp_writer.h"
#include "palette.h"

#include <QDomDocument>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace lumika::assets {
namespace {

// The element is a handle to the shared document, so changes made through this copy reach the
// caller's tree. A shown group inside a hidden one stays invisible, so the outer group must be
// listed too.
void showOnly(QDomElement element, const QStringList& shown) {
    const QString id = element.attribute(QStringLiteral("id"));
    if (id.startsWith(QStringLiteral("v-"))) {
        if (shown.contains(id)) {
            // Removing the attribute also reveals a group that the drawing itself stores as
            // hidden.
            element.removeAttribute(QStringLiteral("display"));
        } else {
            element.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        }
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        showOnly(child, shown);
    }
}

QImage renderWith(QSvgRenderer& renderer, int width, int height, bool antialiased) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!renderer.isValid()) {
        // Callers recognise a failed drawing by this null image.
        return {};
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool savePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, "png");
    writer.setCompression(9);
    // The commit runs only after a successful write; otherwise the old file stays in place.
    return writer.write(image) && file.commit();
}

// Fills in the background behind transparent pixels, since the BMPs written here carry no alpha.
QImage onto(const QImage& image, QColor background) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

} // namespace

QImage renderSvgFile(const QString& path, int width, int height, bool antialiased) {
    QSvgRenderer renderer(path);
    return renderWith(renderer, width, height, antialiased);
}

QImage renderSvgVariant(const QByteArray& svg, const QStringList& shown, int width, int height) {
    QDomDocument document;
    document.setContent(svg);
    showOnly(document.documentElement(), shown);
    QSvgRenderer renderer(document.toByteArray());
    return renderWith(renderer, width, height, true);
}

bool saveIndexedBmp(const QImage& indexed, const QString& path) {
    return writeBmp(indexed, 8, path);
}

bool savePicture(const QImage& image, const AssetEntry& asset, const QString& path) {
    switch (asset.format) {
    case PictureFormat::PngArgb:
        return savePng(image.convertToFormat(QImage::Format_ARGB32), path);
    case PictureFormat::Png16Colour:
        // Index 0 is transparent; the drawing gets the other 15.
        return savePng(toIndexed(image, medianCutPalette({image}, 15), 0), path);
    case PictureFormat::Bmp4: {
        // Toolbox pictures sit on the light grey of a button face.
        const QImage opaque = onto(image, QColor(192, 192, 192));
        // The palette is taken from the flattened picture, so the grey and the edges blended with
        // it get entries as well.
        return writeBmp(toIndexed(opaque, medianCutPalette({opaque}, 16)), 4, path);
    }
    case PictureFormat::Bmp8: {
        const QImage opaque = onto(image, Qt::white);
        return writeBmp(toIndexed(opaque, medianCutPalette({opaque}, 256)), 8, path);
    }
    case PictureFormat::Bmp24:
        return writeBmp(onto(image, Qt::white), 24, path);
    }
    // Reached only by a value outside the enumeration.
    return false;
}

} // namespace lumika::assets
