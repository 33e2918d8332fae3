/*
 * Qt Test suite that drives a Form1Window with scripted keys, scripted random draws and a
 * recording message box, then checks what the window shows and does. init builds a fresh window
 * over freshly reset fakes before each test, and cleanup deletes it afterwards. The window is held
 * in a QPointer, so tests that let the game unload the window can watch the pointer go null. The
 * tests cover layout, pixel output against reference pictures, how much gets repainted,
 * accessibility, the game-over sequence, and how errors and overflow are reported.
 */
#include "fakes.h"
#include "form1_layout.h"
#include "form1_window.h"
#include "pictures.h"
#include "playfield_widget.h"
#include "program.h"
#include "qt_message_box.h"
#include "secondary_layouts.h"
#include "window_support.h"

#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <random>

using namespace croquel;
using croquel::ui::Form1Window;
using croquel::ui::toPixels;

namespace {

// True when each of red, green and blue is within tolerance of the expected value; alpha is
// ignored. A tolerance of 0 demands an exact RGB match, while 12 lets a red of 240 pass against
// 250.
bool near(QColor actual, QColor expected, int tolerance = 40)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Collects the regions painted on the widgets it watches.
class PaintRecorder final : public QObject {
public:
    // Returns false so every paint event still reaches the watched widget. The recorder only adds
    // each event's region to the running union.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    QRegion region;
};

// Counts every attempt before throwing, so a test can prove the box was tried only once even
// though each attempt fails.
class ThrowingMessageBox final : public MessageBox {
public:
    int show(std::string_view, int, std::string_view) override
    {
        ++shown;
        throw WindowError("the message box could not be shown");
    }
    int shown = 0;
};

}  // namespace

class Form1WindowTest : public QObject {
    Q_OBJECT

    Module1 module_;
    // The window keeps references to these fakes, so they live in the fixture and outlive every
    // window built from them.
    testing::ScriptedKeys keys_;
    testing::ScriptedRandom random_;
    testing::RecordingMessageBox messageBox_;
    QPointer<Form1Window> window_;

    // Valid only while the window exists; tests that unload it must not call this afterwards.
    Form1Window& window() { return *window_; }

private slots:
    void init()
    {
        // Resetting first keeps queued keys, draws and recorded calls from an earlier test out of
        // the new window.
        module_ = {};
        keys_ = {};
        random_ = {};
        messageBox_ = {};
        window_ = new Form1Window(module_, keys_, random_, messageBox_);
    }
    // After a test where the window was unloaded, the QPointer is null and deleting a null pointer
    // does nothing.
    void cleanup() { delete window_.data(); }

    // The window's own properties.
    void windowFrameCaptionAndMenu()
    {
        const QString caption = window().windowTitle();
        // The caption is 79 spaces, the seven-letter name at 79, 55 more spaces from 86, then the
        // web address from 141 (79 + 7 = 86, 86 + 55 = 141).
        QCOMPARE(caption.left(79), QString(79, u' '));
        QCOMPARE(caption.mid(79, 7), QStringLiteral("CROQUEL"));
        QCOMPARE(caption.mid(86, 55), QString(55, u' '));
        QCOMPARE(caption.mid(141), ui::toQString(ui::webAddress));

        QCOMPARE(window().playfield()->size(), QSize(762, 525));
        // Equal minimum and maximum sizes mean the frame cannot be resized.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QVERIFY(!(window().windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window().windowFlags() & Qt::WindowCloseButtonHint);

        const QList<QAction*> top = window().menuBar()->actions();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top.front()->text(), QStringLiteral("menu"));
        QStringList items;
        // Separators are recorded as "-". Every entry, separators included, must be enabled,
        // visible, not checkable and without a shortcut.
        for (const QAction* action : top.front()->menu()->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(items, (QStringList{"commandes", "a propos", "lien internet", "-", "quitter"}));
        // Actions are also looked up by their internal names, which differ from the captions
        // above.
        for (const char* name : {"commandes", "apropos", "lieninter", "quitter"}) {
            QVERIFY2(window().menuAction(QLatin1String(name)), name);
        }
    }

    void timersTickAtTheirIntervalsFromCreation()
    {
        // Timers are numbered from 1, so timer n has the interval at index n - 1.
        const int intervals[] = {250, 50, 200};
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(window().timer(n).interval(), intervals[n - 1]);
            QVERIFY(window().timer(n).isActive());
        }
    }

    // Every control where the layout puts it, in pixels, stacked as listed:
    // the pictures on the playfield, the labels above them, Label1 on Label2.
    void childrenFollowTheLayout()
    {
        const ui::PlayfieldWidget* field = window().playfield();
        QStringList pictures;
        for (const ControlLayout& child : form1Children) {
            const QString name = ui::controlName(child);
            // The layout's units go through toPixels, the same conversion the window uses.
            const QRect box(toPixels(child.left), toPixels(child.top), toPixels(child.width), toPixels(child.height));
            // Labels are real QLabel children; everything else is an item drawn by the playfield,
            // so labels skip the picture checks.
            if (child.kind == ControlKind::Label) {
                const QLabel* label = window().label(child.number);
                QCOMPARE(label->objectName(), name);
                QCOMPARE(label->geometry(), box);
                QCOMPARE(label->text(), ui::toQString(child.caption));
                QVERIFY(label->wordWrap() && label->isVisibleTo(&window()));
                continue;
            }
            pictures << name;
            const auto* item = field->item(name);
            QVERIFY2(item, qPrintable(name));
            QCOMPARE(item->box.size(), box.size());
            // Picture boxes are moved onto their start cells, which
            // loadedSpritesStandOnTheirStartCells checks, so only their size has to match the
            // layout.
            if (child.kind != ControlKind::PictureBox) {
                QCOMPARE(item->box.topLeft(), box.topLeft());
            }
            // Only picture boxes numbered 4 or lower may start hidden; every other picture must be
            // shown.
            QVERIFY2(item->shown || (child.kind == ControlKind::PictureBox && child.number <= 4), qPrintable(name));
        }
        // The playfield stacks its items in the same order as the layout lists its non-label
        // children.
        QCOMPARE(field->stacking(), pictures);
        const QObjectList siblings = field->children();
        // A later child is drawn on top, so Label1 must come after Label2 among the playfield's
        // children.
        QVERIFY(siblings.indexOf(window().label(1)) > siblings.indexOf(window().label(2)));
        // The band along the bottom as described: the weights line lies on
        // the score line, which runs past the window's edges.
        QCOMPARE(window().label(1)->geometry(), QRect(204, 490, 203, 31));
        // Label2 is 763 pixels wide on a 762-pixel field, so it runs past the edge.
        QCOMPARE(window().label(2)->geometry(), QRect(0, 478, 763, 51));
    }

    void loadedSpritesStandOnTheirStartCells()
    {
        const ui::PlayfieldWidget* field = window().playfield();
        // The player and its three hidden variants share the start cell at (3, 3); only Picture1
        // is visible.
        QCOMPARE(field->item(u"Picture1")->box.topLeft(), QPoint(3, 3));
        QVERIFY(field->item(u"Picture1")->shown);
        for (const char16_t* hidden : {u"Picture2", u"Picture3", u"Picture4"}) {
            QCOMPARE(field->item(hidden)->box.topLeft(), QPoint(3, 3));
            QVERIFY(!field->item(hidden)->shown);
        }
        QCOMPARE(field->item(u"Picture5")->box.topLeft(), QPoint(293, 210));
    }

    // What a player sees on the rendered window.
    void renderedPlayfieldShowsTheGame()
    {
        const QImage shot = window().playfield()->grab().toImage();
        QCOMPARE(shot.size(), QSize(762, 525));
        // Sample points are offsets from each sprite's top-left corner, taken from its start cell.
        QVERIFY(near(shot.pixelColor(3 + 10, 3 + 20), QColor(0xFF, 0xFF, 0x00), 0));      // player, left half
        QVERIFY(near(shot.pixelColor(3 + 38, 3 + 20), Qt::black, 0));                     // its mouth opens right
        QVERIFY(near(shot.pixelColor(293 + 20, 210 + 32), QColor(0x00, 0x00, 0xB8), 8));  // chaser body
        int pellets = 0;
        for (const ControlLayout& child : form1Children) {
            if (child.picture == Picture::Pellet) {
                // Each pellet's core is sampled 3 pixels in from its corner. The bool from near
                // adds 0 or 1 to the count.
                const QPoint core(toPixels(child.left) + 3, toPixels(child.top) + 3);
                pellets += near(shot.pixelColor(core), QColor(0xFA, 0xDE, 0x24), 12);
            }
        }
        QCOMPARE(pellets, 42);
        QCOMPARE(shot.pixelColor(-14 + 100, 42 + 100), QColor(Qt::white));                        // the bracket
        QCOMPARE(shot.pixelColor(toPixels(6660) + 36, toPixels(2955) + 100), QColor(Qt::white));  // upright
        QCOMPARE(shot.pixelColor(700, 300), QColor(Qt::black));                                   // open floor
        // The face colour must differ from black, or the band check could not tell the label band
        // from the open floor.
        const QColor face = window().playfield()->palette().color(QPalette::Button);
        QVERIFY(face != QColor(Qt::black));
        QCOMPARE(shot.pixelColor(5, 520), face);  // the label band along the bottom
    }

    // The field as the player first sees it, every device pixel, held
    // against the picture checked by eye against the layout (first_frame.png,
    // first_frame@2x.png beside this file; `cmake --build build --target
    // reference_pictures` writes them again). The labels are left out: they
    // are drawn in the desktop's face colour and font, which
    // renderedPlayfieldShowsTheGame holds.
    void firstFrameMatchesItsReference()
    {
        const qreal scale = window().devicePixelRatioF();
        QImage drawn = window().playfield()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter leftOut(&drawn);  // in the window's own pixels, as the picture knows its scale
        for (int n = 1; n <= 2; ++n) {
            // Masking the label areas in magenta makes them identical in both pictures, whatever
            // the desktop's font.
            leftOut.fillRect(window().label(n)->geometry(), Qt::magenta);
        }
        leftOut.end();

        const QString name =
            scale == 1 ? QStringLiteral("first_frame.png") : QStringLiteral("first_frame@%1x.png").arg(scale);
        const QString reference = QStringLiteral(CROQUEL_TESTS_DIR "/ui/") + name;
        // With this variable set, the current drawing becomes the new reference and the test is
        // skipped rather than compared.
        if (qEnvironmentVariableIsSet("CROQUEL_WRITE_REFERENCE")) {
            QVERIFY(drawn.save(reference));
            QSKIP(qPrintable(QStringLiteral("written: ") + reference));
        }
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(),
                 qPrintable(QStringLiteral("no reference picture at %1 for scale %2").arg(reference).arg(scale)));
        QCOMPARE(drawn.size(), expected.size());
        // differs grows to the bounding box of all mismatched pixels; |= with a 1x1 rect unites
        // the boxes.
        QRect differs;
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                    ++count;
                    differs |= QRect(x, y, 1, 1);
                }
            }
        }
        if (count > 0) {
            // On a mismatch the drawing is saved in the working directory so it can be set beside
            // the reference.
            const QString kept = QDir::current().absoluteFilePath(name);
            drawn.save(kept);
            QFAIL(qPrintable(QStringLiteral("%1 device pixels differ from %2, within x %3-%4, y %5-%6; drawn: %7")
                                 .arg(count)
                                 .arg(reference)
                                 .arg(differs.left())
                                 .arg(differs.right())
                                 .arg(differs.top())
                                 .arg(differs.bottom())
                                 .arg(kept)));
        }
    }

    // The window follows the game's controls after each handler.
    void renderFollowsTheControls()
    {
        Form1& form = window().form();
        // The handler state is changed directly, and only render() copies it to the widgets. The
        // asserted box shows 10590 mapping to 706 and 6250 to 417.
        form.Picture5.setLeft(10590);
        form.Picture5.setTop(6250);
        // Index 4 of the Image array is the control the playfield names Image4.
        form.Image[4].Visible = false;
        form.Label2.Caption = "nombres de points: 7";
        form.Picture2.Visible = true;
        window().render();
        const ui::PlayfieldWidget* field = window().playfield();
        QCOMPARE(field->item(u"Picture5")->box, QRect(706, 417, 39, 43));
        QVERIFY(!field->item(u"Image4")->shown);
        QVERIFY(field->item(u"Picture2")->shown);
        QCOMPARE(window().label(2)->text(), QStringLiteral("nombres de points: 7"));
    }

    // Idle play costs little: ticks that change nothing on screen paint
    // nothing, and a chaser move repaints only around its two places.
    void repaintsOnlyWhatChanged()
    {
        // Only the ticks below: a busy machine lets the chaser's own timer
        // come between them and move it.
        for (int n = 1; n <= 3; ++n) {
            // Disabling the form's timers and then calling syncTimers stops the Qt timers, so only
            // the manual ticks below run.
            window().form().timer(n).Enabled = false;
        }
        window().syncTimers();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        // A first score write and the paints it queues are flushed before recording starts, so
        // later ticks write only a caption that is already there.
        window().tickTimer2();
        QCoreApplication::processEvents();
        PaintRecorder painted;
        for (QWidget* widget : {static_cast<QWidget*>(window().playfield()), static_cast<QWidget*>(window().label(1)),
                                static_cast<QWidget*>(window().label(2))}) {
            widget->installEventFilter(&painted);
        }
        for (int tick = 0; tick < 5; ++tick) {
            window().tickTimer2();  // the same score written again
            window().tickTimer1();  // no key pressed
        }
        QCoreApplication::processEvents();
        QVERIFY(painted.region.isEmpty());

        const QRect from = window().playfield()->item(u"Picture5")->box;
        // The chaser moves 620 layout units left; the allowed region is both boxes grown by 2
        // pixels on every side.
        window().form().Picture5.Left -= 620;
        window().render();
        QCoreApplication::processEvents();
        const QRect to = window().playfield()->item(u"Picture5")->box;
        const QRegion around = QRegion(from.adjusted(-2, -2, 2, 2)) + to.adjusted(-2, -2, 2, 2);
        QVERIFY(!painted.region.isEmpty());
        QVERIFY((painted.region - around).isEmpty());
    }

    // After every tick of play, what the window shows is what a whole
    // repaint of the same state draws there, to the pixel, at the scale the
    // desktop runs at (CTest runs it at 100 % and 150 %).
    void partialRepaintsMatchAWholeRepaint()
    {
        // Any failure the program reports fails the test at once.
        ui::Program program(random_, messageBox_, [](const QString& message) { QFAIL(qPrintable(message)); });
        program.start();
        Form1Window& game = *program.form1();
        for (int n = 1; n <= 3; ++n) {
            game.form().timer(n).Enabled = false;  // only the ticks below
        }
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        // A fixed seed makes the 200-step run the same every time.
        std::mt19937 generator(20261208);
        std::uniform_real_distribution<float> draw(0.0F, 1.0F);
        // Every fifth step, each arrow key is pressed with probability 0.3 before the key timer
        // ticks.
        std::bernoulli_distribution pressed(0.3);
        // A copy of the window's pixels as painted, every device pixel of
        // them: the backing store repaints its own buffer in place.
        auto shown = [&game] {
            // The backing store's buffer is copied because the following repaint overwrites it in
            // place. A device that is not an image yields a null image, which the check below
            // rejects.
            QPaintDevice* pixels = game.backingStore()->paintDevice();
            return pixels->devType() == QInternal::Image ? static_cast<QImage*>(pixels)->copy() : QImage();
        };
        QVERIFY(!shown().isNull());
        int step = 0;
        for (; step < 200; ++step) {
            if (step % 5 == 0) {
                for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                    if (pressed(generator)) {
                        QTest::keyClick(&game, key);
                    }
                }
                game.tickTimer1();
            }
            if (step % 4 == 0) {
                // Each chaser tick consumes draws, so four fresh ones are queued before every one.
                std::generate_n(std::back_inserter(random_.draws), 4, [&] { return draw(generator); });
                game.tickTimer3();
            }
            game.tickTimer2();
            // A recorded message box means the player was caught; the window is being unloaded, so
            // comparing further would be meaningless.
            if (!messageBox_.calls.empty()) {
                break;  // caught: the window is unloaded
            }
            QCoreApplication::processEvents();
            const QImage painted = shown();
            // repaint() paints the whole playfield at once, so the second copy is the full-repaint
            // reference.
            game.playfield()->repaint();
            const QImage whole = shown();
            QVERIFY2(painted == whole, qPrintable(QStringLiteral("step %1, scale %2: differs from a whole repaint")
                                                      .arg(step)
                                                      .arg(game.devicePixelRatioF())));
        }
        // At least 100 compared steps are required for the run to count as evidence.
        QVERIFY2(step >= 100, "the chaser caught the player too soon to tell");
    }

    // A screen reader finds the score line and the weights line, and hears
    // them change.
    void labelsAreReadByAssistiveTechnology()
    {
        // Walks the whole accessibility tree from the window and collects the name of every static
        // text node.
        auto captions = [this] {
            QStringList texts;
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                if (node->role() == QAccessible::StaticText) {
                    texts << node->text(QAccessible::Name);
                }
                for (int i = 0; i < node->childCount(); ++i) {
                    walk(node->child(i));
                }
            };
            walk(QAccessible::queryAccessibleInterface(&window()));
            return texts;
        };
        // These draws make the chaser's tick choose left; the score tick then writes the first
        // score line.
        random_.queueBases(0, 9, 0, 0);
        window().tickTimer3();
        window().tickTimer2();
        QVERIFY(captions().contains(QStringLiteral("nombres de points: 0")));
        QVERIFY(captions().contains(ui::toQString(window().form().Label1.Caption)));
        // Setting the module's left to 670 places the player on the pellet Image4, so the next
        // score tick counts it.
        module_.left = 670;  // the pellet Image4
        window().tickTimer2();
        QVERIFY(captions().contains(QStringLiteral("nombres de points: 1")));
    }

    void tickRunsTheHandlerAndDraws()
    {
        // With these draws, Picture5's left becomes 3770, and the drawn box follows through
        // toPixels.
        random_.queueBases(0, 9, 0, 0);  // left wins at the chaser's start cell
        window().tickTimer3();
        QCOMPARE(window().form().Picture5.Left, 3770.0F);
        QCOMPARE(window().playfield()->item(u"Picture5")->box.x(), toPixels(3770));
        // The chaser tick also rewrites the weights line in Label1.
        QVERIFY(window().label(1)->text().startsWith("nbra :"));
    }

    void gameOverStopsTimersDrawsThenWaitsThenUnloads()
    {
        // onShow runs while the box is up, so these flags prove the player was hidden and all
        // three timers stopped before the box appeared.
        bool playerGoneWhileBoxOpen = false;
        bool timersStoppedWhileBoxOpen = false;
        messageBox_.onShow = [&] {
            playerGoneWhileBoxOpen = !window().playfield()->item(u"Picture1")->shown;
            timersStoppedWhileBoxOpen =
                !window().timer(1).isActive() && !window().timer(2).isActive() && !window().timer(3).isActive();
        };
        // Putting the chaser at (50, 50) lands it on the player, so the next score tick is a
        // capture.
        window().form().Picture5.setTop(50);
        window().form().Picture5.setLeft(50);
        window().tickTimer2();
        QVERIFY(playerGoneWhileBoxOpen);
        QVERIFY(timersStoppedWhileBoxOpen);
        QCOMPARE(messageBox_.calls.size(), std::size_t{1});
        QVERIFY(window().isHidden());
        // The window is unloaded with a deferred delete, so posted deletes must be flushed before
        // the QPointer can read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
    }

    // Where a box cannot wait for its answer (a web page), the handler
    // returns with the box up: the game stays still under it, one capture
    // gives one box, and the window goes once the box is answered, or
    // reports that it could not.
    void gameOverBoxThatDoesNotWaitUnloadsOnceAnswered()
    {
        // Each case builds its own window with a box that returns before it is answered, as the
        // visible window below shows.
        for (const bool closeRefused : {false, true}) {
            ui::QtMessageBox box(false);
            auto* window = new Form1Window(module_, keys_, random_, box);
            QPointer<Form1Window> game = window;
            QSignalSpy failures(window, &Form1Window::failed);
            // Accepts every event except Close and swallows Close, so the window can never close
            // while this filter is installed.
            struct RefuseClose : QObject {
                bool eventFilter(QObject*, QEvent* event) override
                {
                    event->setAccepted(event->type() != QEvent::Close);
                    return !event->isAccepted();
                }
            } refuseClose;
            if (closeRefused) {
                window->installEventFilter(&refuseClose);
            }
            window->show();
            window->form().Picture5.setTop(50);
            window->form().Picture5.setLeft(50);
            // The second tick must not open a second box; the count of visible boxes below stays
            // at 1.
            window->tickTimer2();
            window->tickTimer2();
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            QCOMPARE(shown->windowTitle() + u'|' + shown->text(),
                     QStringLiteral("Tu t'est fait manger ^^|Niark Niark !!!!!! GAME OVER !!!!!!    points:0"));
            const QWidgetList windows = QApplication::topLevelWidgets();
            QCOMPARE(std::count_if(windows.begin(), windows.end(),
                                   [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }),
                     1);
            QVERIFY(window->isVisible());
            QVERIFY(!window->playfield()->item(u"Picture1")->shown);
            for (int n = 1; n <= 3; ++n) {
                QVERIFY(!window->timer(n).isActive());
            }

            // Answering the box starts the unload. With close refused, failed is emitted once and
            // the window survives, so it is freed by hand after removing the filter.
            shown->accept();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(game.isNull(), !closeRefused);
            QCOMPARE(failures.size(), closeRefused ? 1 : 0);
            if (closeRefused) {
                QCOMPARE(failures.front().front().toString(), QStringLiteral("the game window could not be unloaded"));
                window->removeEventFilter(&refuseClose);
                delete window;
            }
        }
    }

    void closeBoxUnloadsAndStopsTheTimers()
    {
        window().show();
        // Closing stops all three timers, and a chaser tick that arrives afterwards draws no
        // random numbers at all.
        QVERIFY(window().close());
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!window().timer(n).isActive());
        }
        window().tickTimer3();  // a tick already queued does nothing any more
        QCOMPARE(random_.calls, std::string());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_.isNull());
    }

    // A failing window operation aborts the handler; the error is reported once.
    void failingWindowOperationIsReportedOnceAndStopsTheGame()
    {
        // Every show throws, so the capture's box fails. The later ticks must not show it again,
        // and the key tick must not poll the keys.
        ThrowingMessageBox failing;
        auto* window = new Form1Window(module_, keys_, random_, failing);
        QSignalSpy failures(window, &Form1Window::failed);
        window->form().Picture5.setTop(50);
        window->form().Picture5.setLeft(50);
        window->tickTimer2();
        window->tickTimer2();
        window->tickTimer1();
        QCOMPARE(failing.shown, 1);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.front().front().toString(), QStringLiteral("the message box could not be shown"));
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!window->timer(n).isActive());
        }
        QVERIFY(keys_.polls.empty());
        delete window;
    }

    void overflowInAHandlerIsReportedThroughTheProgram()
    {
        QStringList reports;
        ui::Program program(random_, messageBox_, [&](const QString& message) { reports << message; });
        program.start();
        // With points at 32767, eating Image6 adds the one point that overflows; the handler is
        // aborted and Label2's caption stays empty.
        program.form1()->form().points = 32767;
        program.module1().top = 670;  // Image6 is eaten at (670, 50): one point too many
        program.form1()->tickTimer2();
        QCOMPARE(reports, QStringList{"Overflow"});
        QCOMPARE(program.form1()->form().Label2.Caption, std::string());
    }

    void fatalReportShowsTheErrorAndExitsWithStatusOne()
    {
        QString shownText;
        // Polls every 10 ms for the modal box, reads its text through Qt's own label name and
        // closes it, so exec can return.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shownText = modal->findChild<QLabel*>("qt_msgbox_label")->text();
                modal->close();
            }
        });
        closer.start(10);
        // Scheduled with a zero delay so the report runs inside exec, whose return value is the
        // exit status.
        QTimer::singleShot(0, [] { ui::reportFatalAndExit(QStringLiteral("Overflow")); });
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(shownText.contains(QStringLiteral("Overflow")));
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
