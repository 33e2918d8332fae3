#pragma once

#include "platform.h"

#include <QObject>

#include <array>

namespace croquel::ui {

// Latches every arrow key-down (auto-repeats included) seen anywhere in the
// application, so a secondary window's focus does not hide the keys from the
// player; a poll reports and clears one key's latch. Install it on the
// application object.
class KeyLatch final : public QObject, public KeyState {
    Q_OBJECT
public:
    using QObject::QObject;

    bool pressedSinceLastPoll(ArrowKey key) override;
    // Latches a key as its key-down does: a swipe comes in here.
    void press(ArrowKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<bool, 4> latched_{};
};

}  // namespace croquel::ui
