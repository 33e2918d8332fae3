#pragma once

#include "host.h"
#include "platform.h"

#include <QPointer>
#include <QWidget>

namespace croquel::ui {

// The modal message box of the game, centred over its owner window (the
// game window), whichever window is active when it opens. Styles follow the
// classic numbering: 16 critical, 32 question, 48 warning, 64 information.
class QtMessageBox final : public MessageBox {
public:
    // A box that waits for its answer where the platform can; one that does
    // not returns at once and stays up, modal to the whole program, until
    // it is answered, then goes.
    explicit QtMessageBox(bool waits = boxesCanWait()) : waits_(waits) {}

    // The window the box belongs to; while there is none, the box opens
    // over the active window.
    void setOwner(QWidget* owner) { owner_ = owner; }

    int show(std::string_view prompt, int style, std::string_view title) override;

private:
    QPointer<QWidget> owner_;
    bool waits_;
};

}  // namespace croquel::ui
