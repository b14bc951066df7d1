#pragma once

#include "support/game_fixture.h"

#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <utility>

// Drives turns through the real window: real clicks at real points, and the timers'
// ticks called directly with scripted random values. The timers keep running (their
// Enabled state is what the game reads and what tests check) but a tick from the clock
// does nothing, so no test depends on how long it takes.
struct TurnDriver : GameFixture
{
    enum class Answer { Right, Wrong, None };

    explicit TurnDriver(Start start = Start::Loaded)
        : GameFixture(start)
    {
        form->Timer1.onTimer = nullptr;
        form->Timer2.onTimer = nullptr;
    }

    // Where the open question panel lies across the client area.
    static constexpr float panelLeft = 460;
    static constexpr float panelRight = 17960;

    // The value that makes floor(range * r) come out as `whole`.
    static float valueFor(int whole, int range) { return (float(whole) + 0.5f) / float(range); }

    // One tick of Timer1 that puts the roaming picture's top-left corner at (left, top).
    void moveRoamingPicture(int left, int top)
    {
        random.push({ valueFor(top, 2325), valueFor(left, 17115) });
        form->Timer1_Timer();
    }

    // One tick of Timer2 that gives the roaming picture look k.
    void changeLook(int k)
    {
        random.push(valueFor(k, 4));
        form->Timer2_Timer();
    }

    // The next question draw names this slot (1 to 103).
    void queueQuestion(int slot) { random.push(valueFor(slot - 1, 103)); }

    // A point of the main window's client area, in twips.
    void clickAtTwips(float x, float y) { clickAt(pixelAtTwips(x, y)); }

    // Clicks the roaming picture where nothing covers it: it is moved clear of every
    // other control first (or to `left` where the panel is open).
    void catchRoamingPicture(int slot, int left = 3000)
    {
        moveRoamingPicture(left, 0);
        queueQuestion(slot);
        catchWhereItIs();
    }

    // Clicks the part of the roaming picture that sticks out of the open panel, or its
    // middle where the panel is closed.
    void catchWhereItIs()
    {
        const TwipsRect &at = form->Image2->twips();
        const float right = at.left + at.width;
        float x = (at.left + right) / 2;
        if (form->Frame1->isVisible())
            x = at.left < panelLeft ? (at.left + panelLeft) / 2 : (panelRight + right) / 2;
        clickAtTwips(x, at.top + at.height / 2);
    }

    int rightOption() { return form->questionBank().correctAnswer(form->questionBank().currentSlot()); }
    int wrongOption() { return rightOption() % 3 + 1; }

    void chooseOption(int k) { click(form->Option1(k)); }

    // Confirms with the background drawn from r (below 0.5: member 1, from 0.5: member 2).
    void confirm(float backgroundValue = 0.25f)
    {
        random.push(backgroundValue);
        click(form->Command1);
    }

    void close() { click(form->Command3); }

    // A whole turn of the player whose token is `token`, on question `slot`.
    void playTurn(ImageControl *token, int slot, Answer answer)
    {
        click(token);
        catchRoamingPicture(slot);
        if (answer == Answer::Right)
            chooseOption(rightOption());
        else if (answer == Answer::Wrong)
            chooseOption(wrongOption());
        confirm();
        close();
    }
};

// Records what the window repaints. The game's repaints arrive as posted events, so a
// few rounds of event processing bring every one of them in.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget)
    {
        settle();
        widget->installEventFilter(this);
    }

    // Lets the posted repaints arrive and returns what was painted since the last call.
    QRegion painted()
    {
        settle();
        return std::exchange(m_region, {});
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    static void settle()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    }

    QRegion m_region;
};
