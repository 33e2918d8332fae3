#pragma once

#include "form1_layout.h"

#include <QPixmap>
#include <QString>

namespace croquel::ui {

// Resource file of a game picture ("player_right.png"), empty for None.
QString pictureFile(Picture picture);

// Loads a compiled-in picture; on a screen of ratio 1.5 or more the
// double-resolution drawing is used so the picture stays sharp.
QPixmap loadPicture(const QString& fileName, qreal devicePixelRatio);

// A compiled-in picture for a widget whose ratio may change while it lives:
// a window moved to another screen, or a web page zoomed to fit a turned
// phone. The drawing is read again only when the ratio crosses from one
// drawing to the other.
class PictureFile {
public:
    explicit PictureFile(QString fileName = {}) : fileName_(std::move(fileName)) {}

    bool isEmpty() const { return fileName_.isEmpty(); }
    const QPixmap& at(qreal devicePixelRatio);

private:
    QString fileName_;
    QPixmap pixmap_;
    int drawing_ = 0;  // 1 or 2 once read: the drawing's resolution
};

}  // namespace croquel::ui
