/*
 * Finds and loads the compiled-in PNG pictures, choosing a double-resolution drawing from ratio
 * 1.5 up. loadPicture keeps each result in Qt's shared pixmap cache under the file name and the
 * drawing, and PictureFile::at reloads through it only when a widget's drawing changes.
 */
#include "pictures.h"

#include <QPixmapCache>

namespace croquel::ui {

namespace {

QImage readPng(const QString& path, qreal devicePixelRatio)
{
    QImage image(path);
    // The ratio makes Qt draw a 2.0 image at half its pixel size, so both drawings cover the same
    // area.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// The drawing a ratio calls for: the double-resolution one from 1.5 up.
int drawingFor(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

// The double-resolution drawing where the ratio calls for it and there is
// one.
QImage readPicture(const QString& fileName, int drawing)
{
    const QString path = QStringLiteral(":/pictures/") + fileName;
    if (drawing == 2) {
        if (QImage sharp = readPng(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")), 2.0);
            !sharp.isNull()) {
            return sharp;
        }
    }
    return readPng(path, 1.0);
}

}  // namespace

QString pictureFile(Picture picture)
{
    switch (picture) {
    case Picture::None: return {};
    case Picture::PlayerRight: return QStringLiteral("player_right.png");
    case Picture::PlayerDown: return QStringLiteral("player_down.png");
    case Picture::PlayerLeft: return QStringLiteral("player_left.png");
    case Picture::PlayerUp: return QStringLiteral("player_up.png");
    case Picture::Chaser: return QStringLiteral("chaser.png");
    case Picture::Pellet: return QStringLiteral("pellet.png");
    case Picture::WallBracket: return QStringLiteral("wall_bracket.png");
    case Picture::WallBar: return QStringLiteral("wall_bar.png");
    case Picture::WallArch: return QStringLiteral("wall_arch.png");
    case Picture::WallFoot: return QStringLiteral("wall_foot.png");
    case Picture::WallFigure: return QStringLiteral("wall_figure.png");
    case Picture::WallUpright: return QStringLiteral("wall_upright.png");
    }
    return {};
}

QPixmap loadPicture(const QString& fileName, qreal devicePixelRatio)
{
    QPixmap pixmap;
    const int drawing = drawingFor(devicePixelRatio);
    // Ratios 1.0 and 1.25 share the key "chaser.png@1"; ratios 1.5 and 3.0 share "chaser.png@2".
    const QString key = fileName + u'@' + QString::number(drawing);
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(readPicture(fileName, drawing));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

const QPixmap& PictureFile::at(qreal devicePixelRatio)
{
    // drawing_ starts at 0, so the first call always loads; an empty name is never loaded, and an
    // empty pixmap is returned.
    if (const int drawing = drawingFor(devicePixelRatio); drawing != drawing_ && !isEmpty()) {
        pixmap_ = loadPicture(fileName_, devicePixelRatio);
        drawing_ = drawing;
    }
    return pixmap_;
}

}  // namespace croquel::ui
