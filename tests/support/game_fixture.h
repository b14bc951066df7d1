#pragma once

#include "support/quiet_offscreen_raise.h"
#include "support/scripted_random_source.h"

#include "game/form1.h"
#include "toolkit/twips.h"
#include "toolkit/windowless_control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

// Clicks a window at a point of its client area the way the window system would: the
// press and release go to the child window under the point, or to the window itself.
inline void clickWindowAt(QWidget *window, QPoint pixel)
{
    QWidget *target = window->childAt(pixel);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, pixel);
    if (!local.isNull()) {
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        return;
    }
    // QTest takes the point (0, 0) for "the middle of the widget", so a click on a
    // widget's top-left pixel is sent as plain press and release events.
    const QPoint global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
}

// Double-clicks a window at a point of its client area through the window system: two
// clicks close enough in time, which Qt delivers as press, release, double click, release.
inline void doubleClickWindowAt(QWidget *window, QPoint pixel)
{
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, pixel);
}

// The events of a double click, each sent to the child window under the point at the
// time it arrives: the first click may have changed what lies there.
inline void doubleClickEventsAt(QWidget *window, QPoint pixel)
{
    const auto targetAt = [window, pixel] {
        QWidget *target = window->childAt(pixel);
        return target ? target : window;
    };
    QWidget *first = targetAt();
    QTest::mousePress(first, Qt::LeftButton, {}, first->mapFrom(window, pixel));
    QTest::mouseRelease(first, Qt::LeftButton, {}, first->mapFrom(window, pixel));
    QWidget *second = targetAt();
    QTest::mouseDClick(second, Qt::LeftButton, {}, second->mapFrom(window, pixel));
    QTest::mouseRelease(second, Qt::LeftButton, {}, second->mapFrom(window, pixel));
}

inline QPoint pixelAtTwips(float x, float y)
{
    return QPoint(twipsToPixels(x), twipsToPixels(y));
}

// The centre of a control, in its surface's pixels.
inline QPoint centreOf(const WindowlessControl *control)
{
    return control->pixelRect().center();
}

// A started main window (Load run, shown) with a scripted random source; ending the
// program is only counted.
struct GameFixture
{
    enum class Start { Loaded, NotLoaded };

    explicit GameFixture(Start start = Start::Loaded, quint64 seed = 1)
        : random(seed)
        , form(std::make_unique<Form1>(random, [this] { ++endRequests; }))
    {
        quietOffscreenRaise();
        if (start == Start::Loaded) {
            form->start();
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form.get());
        }
    }

    // Clicks a point of the main window's client area.
    void clickAt(QPoint pixel) { clickWindowAt(form.get(), pixel); }
    void click(const WindowlessControl *control) { clickAt(centreOf(control)); }
    // Clicks a windowless control of the question panel, through the real window.
    void clickInPanel(const WindowlessControl *control)
    {
        clickAt(form->Frame1->mapTo(form.get(), centreOf(control)));
    }
    void click(QWidget *child)
    {
        clickAt(child->mapTo(form.get(), child->rect().center()));
    }

    ScriptedRandomSource random;
    int endRequests = 0;
    std::unique_ptr<Form1> form;
};
