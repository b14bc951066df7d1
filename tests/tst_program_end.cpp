#include "toolkit/program_end.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Ending the program from inside a handler: the loop returns 0, every window is gone
// from the screen, and nothing that was already due runs afterwards.
class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void endingStopsEveryEventAndReturnsZero();
};

void TestProgramEnd::endingStopsEveryEventAndReturnsZero()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Two timers fall due together; the first one's tick ends the program.
    int ticksAfterEnd = 0;
    bool ended = false;
    Timer first(5, true);
    Timer second(5, true);
    Timer later(1, true);
    first.onTimer = [&] {
        if (!ended) {
            ended = true;
            endProgramNow();
        } else {
            ++ticksAfterEnd;
        }
    };
    second.onTimer = [&] { ticksAfterEnd += ended ? 1 : 0; };
    later.onTimer = [&] { ticksAfterEnd += ended ? 1 : 0; };

    QTest::qSleep(20); // both due before the loop starts
    const int status = QCoreApplication::exec();
    QCOMPARE(status, 0);
    QVERIFY(ended);
    QVERIFY(!window.isVisible());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCOMPARE(ticksAfterEnd, 0);
}

QTEST_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
