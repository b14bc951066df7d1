/*
 * Checks a slot that makes its window through a factory on first load and hands back that same
 * window until it is unloaded. Unloading forgets the window at once but keeps the object alive and
 * hidden until the event loop runs, so a handler of that window can unload it and carry on. A
 * later load or hide calls the factory again, and destroying the slot frees a loaded window at
 * once.
 */
#include "toolkit/window_slot.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

// The holder of a window that is loaded on first use and can be unloaded, also from
// inside its own event handler.
class TestExitWindowSlot : public QObject
{
    Q_OBJECT

private slots:
    void loadMakesOneHiddenWindow();
    void hideLoadsAnUnloadedWindowHidden();
    void unloadForgetsTheWindowAtOnceAndFreesItLater();
    void windowUnloadedByItsOwnHandlerLetsTheHandlerRunOn();
    void destroyingTheSlotFreesTheLoadedWindow();
};

namespace {

// A window with one button, like a dialog whose handler names the window's own slot.
class ButtonWindow final : public QWidget
{
public:
    QPushButton *button = new QPushButton(QStringLiteral("button"), this);
};

// Counts factory calls in made, so each test can tell a reused window from a newly made one.
struct CountingSlot
{
    int made = 0;
    WindowSlot<ButtonWindow> slot { [this] {
        ++made;
        return std::make_unique<ButtonWindow>();
    } };
};

} // namespace

void TestExitWindowSlot::loadMakesOneHiddenWindow()
{
    CountingSlot holder;
    QVERIFY(!holder.slot.isLoaded());
    QCOMPARE(holder.slot.get(), nullptr);
    QCOMPARE(holder.made, 0);

    ButtonWindow &window = holder.slot.load();
    QCOMPARE(holder.slot.get(), &window);
    QVERIFY(!window.isVisible());
    window.show();
    // Loading a slot that is already loaded returns the same window and leaves it shown.
    QCOMPARE(&holder.slot.load(), &window);
    QVERIFY(window.isVisible());
    QCOMPARE(holder.made, 1);
}

void TestExitWindowSlot::hideLoadsAnUnloadedWindowHidden()
{
    CountingSlot holder;
    // Hide on an empty slot loads first, so the factory runs and the window exists, hidden.
    holder.slot.hide();
    QVERIFY(holder.slot.isLoaded());
    QVERIFY(!holder.slot.get()->isVisible());
    QCOMPARE(holder.made, 1);

    holder.slot.get()->show();
    ButtonWindow *shown = holder.slot.get();
    holder.slot.hide();
    QCOMPARE(holder.slot.get(), shown);
    QVERIFY(!shown->isVisible());
    QCOMPARE(holder.made, 1);
}

void TestExitWindowSlot::unloadForgetsTheWindowAtOnceAndFreesItLater()
{
    CountingSlot holder;
    holder.slot.load().show();
    QPointer<ButtonWindow> first = holder.slot.get();

    holder.slot.unload();
    QVERIFY(!holder.slot.isLoaded());
    // The slot no longer holds it, but the object lives on, already hidden.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    holder.slot.unload(); // nothing left to unload
    // QTRY_VERIFY runs the event loop until the pointer clears, and the deferred free happens
    // then.
    QTRY_VERIFY(first.isNull());

    holder.slot.load();
    QCOMPARE(holder.made, 2);
}

void TestExitWindowSlot::windowUnloadedByItsOwnHandlerLetsTheHandlerRunOn()
{
    CountingSlot holder;
    ButtonWindow &window = holder.slot.load();
    QPointer<ButtonWindow> first = &window;
    QStringList steps;
    // The button is the connection's context, so the connection goes when the button is freed with
    // its parent window.
    QObject::connect(window.button, &QPushButton::clicked, window.button, [&] {
        holder.slot.unload();
        steps << (first ? "still there" : "gone");
        holder.slot.hide();
        steps << "reloaded";
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.button, Qt::LeftButton);
    QCOMPARE(steps, (QStringList { "still there", "reloaded" }));
    QVERIFY(holder.slot.isLoaded());
    // hide reloaded through the factory, giving a new hidden window while the old one still waits
    // to be freed.
    QVERIFY(holder.slot.get() != first.data());
    QVERIFY(!holder.slot.get()->isVisible());
    QVERIFY(!first->isVisible());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(holder.made, 2);
}

void TestExitWindowSlot::destroyingTheSlotFreesTheLoadedWindow()
{
    QPointer<ButtonWindow> window;
    {
        CountingSlot holder;
        window = &holder.slot.load();
    }
    // Destroying the slot frees its window at once, without the event loop running.
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestExitWindowSlot)
#include "tst_exit_window_slot.moc"
