/*
 * Keeps the playfield's pictures in one vector in stacking order and paints them itself over a
 * black fill. Each change calls update on the boxes it touches, and paintEvent redraws only the
 * items whose box meets the dirty region.
 */
#include "playfield_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace croquel::ui {

PlayfieldWidget::PlayfieldWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted below: the field, then the pictures on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int PlayfieldWidget::addPicture(const QString& name, const QString& fileName, const QRect& box)
{
    items_.push_back({name, PictureFile(fileName), box});
    update(box);
    // The number is the item's index in items_: the first picture added is 0.
    return static_cast<int>(items_.size()) - 1;
}

void PlayfieldWidget::move(int item, QPoint topLeft)
{
    Item& moved = at(item);
    if (moved.box.topLeft() == topLeft) {
        return;
    }
    // Both the old box and the new box are repainted; a hidden item moves without any repaint.
    if (moved.shown) {
        update(moved.box);
    }
    moved.box.moveTopLeft(topLeft);
    if (moved.shown) {
        update(moved.box);
    }
}

void PlayfieldWidget::setShown(int item, bool shown)
{
    Item& changed = at(item);
    if (changed.shown != shown) {
        changed.shown = shown;
        update(changed.box);
    }
}

const PlayfieldWidget::Item* PlayfieldWidget::item(QStringView name) const
{
    const auto found =
        std::find_if(items_.begin(), items_.end(), [name](const Item& item) { return item.name == name; });
    // Where two items share a name, the earlier added, lower one is found.
    return found == items_.end() ? nullptr : &*found;
}

QStringList PlayfieldWidget::stacking() const
{
    QStringList names;
    std::for_each(items_.rbegin(), items_.rend(), [&names](const Item& item) { names << item.name; });
    return names;
}

void PlayfieldWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    const qreal ratio = devicePixelRatioF();
    for (Item& item : items_) {
        if (item.shown && event->region().intersects(item.box)) {
            // The clip keeps a pixmap larger than its box from spilling onto neighbouring items.
            painter.setClipRect(item.box);
            painter.drawPixmap(item.box.topLeft(), item.picture.at(ratio));
        }
    }
}

}  // namespace croquel::ui
