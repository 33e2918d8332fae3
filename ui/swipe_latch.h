#pragma once

#include "platform.h"

#include <QObject>
#include <QPointF>

#include <optional>

namespace croquel::ui {

class KeyLatch;

// The arrow key a finger's way stands for: the way it went, when it went a
// clear distance (logical pixels) mostly one way; none for a tap, a short
// touch or a slanted one.
std::optional<ArrowKey> swipeArrow(QPointF from, QPointF to);

// A touch screen has no arrow keys: a swipe on the window it watches is one
// press of its arrow key, latched as the key's press is when the finger
// lifts. It only watches: every touch goes on to be what it is, a tap still
// clicking what it lies on. Install it on the game window's QWindow.
class SwipeLatch final : public QObject {
    Q_OBJECT
public:
    explicit SwipeLatch(KeyLatch& keys) : keys_(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyLatch& keys_;
    std::optional<int> finger_;  // the first finger down; others are not followed
    QPointF from_;
};

}  // namespace croquel::ui
