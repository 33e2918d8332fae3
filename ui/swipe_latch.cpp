#include "swipe_latch.h"

#include "key_latch.h"

#include <QTouchEvent>

#include <cmath>

namespace croquel::ui {

namespace {

// About a cell of the maze: a finger resting on a tap moves far less.
constexpr qreal clearDistance = 40.0;
// Mostly one way: twice as far along that way as across it, within about
// 27 degrees of it.
constexpr qreal mostly = 2.0;

}  // namespace

std::optional<ArrowKey> swipeArrow(QPointF from, QPointF to)
{
    const QPointF way = to - from;
    const qreal along = std::max(std::abs(way.x()), std::abs(way.y()));
    const qreal across = std::min(std::abs(way.x()), std::abs(way.y()));
    if (along < clearDistance || along < mostly * across) {
        return std::nullopt;
    }
    if (std::abs(way.x()) > std::abs(way.y())) {
        return way.x() > 0 ? ArrowKey::Right : ArrowKey::Left;
    }
    return way.y() > 0 ? ArrowKey::Down : ArrowKey::Up;
}

bool SwipeLatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        // No finger was down: one whose lift was never told (it left every
        // window) is followed no more.
        finger_.reset();
        [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            if ((point.state() == QEventPoint::Pressed || event->type() == QEvent::TouchBegin) && !finger_) {
                finger_ = point.id();
                from_ = point.globalPosition();
            } else if (point.state() == QEventPoint::Released && finger_ == point.id()) {
                finger_.reset();
                if (const auto arrow = swipeArrow(from_, point.globalPosition())) {
                    keys_.press(*arrow);
                }
            }
        }
        break;
    case QEvent::TouchCancel: finger_.reset(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace croquel::ui
