#include "bench_session.h"
#include "scripted_game.h"

#include "game/game_program.h"
#include "toolkit/picture.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>

namespace {

// Instruction counts for callgrind, each between a zeroing and a named dump of the
// counters: ticks of Timer1 and full repaints of the window, each followed by every
// repaint it causes, and the quiet rounds of the event loop that end each of those flushes.
void measureRepaintCost(Form1 &form, ScriptedGame &game, PaintProbe &probe, int rounds)
{
    // Pictures still decoding ahead on worker threads would count as the ticks' work.
    Picture::finishPreparing();
    const bool chase = game.startTurn();
    // Ticks are run by hand below; the real timers must not add work of their own.
    form.Timer1.setEnabled(false);
    form.Timer2.setEnabled(false);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        form.Timer1_Timer();
        form.update();
        probe.paintEverythingPending();
    }
    CALLGRIND_ZERO_STATS;
    for (int round = 0; round < rounds; ++round)
        probe.paintEverythingPending();
    CALLGRIND_DUMP_STATS_AT("quiet-flushes");
    if (chase) {
        int paints = 0;
        CALLGRIND_ZERO_STATS;
        for (int round = 0; round < rounds; ++round) {
            form.Timer1_Timer();
            paints += probe.paintEverythingPending();
        }
        CALLGRIND_DUMP_STATS_AT("timer1-ticks");
        std::printf("timer1-tick-paints %d\n", paints);
    } else {
        std::printf("timer1-ticks unavailable: the token click shows no roaming picture\n");
    }
    int paints = 0;
    CALLGRIND_ZERO_STATS;
    for (int round = 0; round < rounds; ++round) {
        form.update();
        paints += probe.paintEverythingPending();
    }
    CALLGRIND_DUMP_STATS_AT("full-repaints");
    std::printf("full-repaint-paints %d\n", paints);
    std::printf("rounds %d\n", rounds);
}

// The X server's process id after SECONDS, if given: 0 when absent, -1 when not a number.
long long xServerArgument(const QStringList &arguments)
{
    if (arguments.size() < 3)
        return 0;
    bool ok = false;
    const long long pid = arguments.at(2).toLongLong(&ok);
    return ok && pid > 0 && arguments.size() == 3 ? pid : -1;
}

} // namespace

// The game as app/main.cpp builds it, with the measurements of BenchSession and these:
//   game                            a whole scripted game, then the peak resident memory
//   chase SECONDS [X_SERVER_PID]    CPU share (and the X server's) and paints while the
//                                   roaming picture is chased
//   between SECONDS [X_SERVER_PID]  the same between two turns, once a whole turn has
//                                   been played
//   repaint-cost N                  callgrind counts of N ticks of Timer1 and of N full
//                                   repaints, every repaint they cause included
int main(int argc, char *argv[])
{
    GameProgram::decodePicturesAhead();
    QApplication app(argc, argv);
    GameProgram program;
    Form1 &form1 = program.form1();
    BenchSession session(&form1);
    ScriptedGame game(form1, session.probe());

    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    const double seconds = arguments.value(1).toDouble();
    const long long xServer = xServerArgument(arguments);
    bool known = true;
    if (mode == u"game") {
        session.afterSettling([&] {
            if (!game.playWholeGame())
                std::printf("unavailable: the token click shows no roaming picture\n");
            session.finish();
        });
    } else if (mode == u"chase" && seconds > 0 && xServer >= 0) {
        session.watchXServer(xServer);
        session.afterSettling([&] {
            if (!game.startTurn())
                std::printf("unavailable: the token click shows no roaming picture\n");
            session.measureIdle(seconds);
        });
    } else if (mode == u"between" && seconds > 0 && xServer >= 0) {
        session.watchXServer(xServer);
        session.afterSettling([&] {
            if (!game.playTurn(true) || form1.Image2->isVisible() || form1.Timer1.isEnabled()
                || !form1.Timer2.isEnabled())
                std::printf("unavailable: after a turn the window is not between turns\n");
            session.measureIdle(seconds);
        });
    } else if (mode == u"repaint-cost" && arguments.value(1).toInt() > 0) {
        session.afterSettling([&] {
            measureRepaintCost(form1, game, session.probe(), arguments.value(1).toInt());
            session.finish();
        });
    } else {
        known = session.start(arguments);
    }
    if (!known) {
        std::fprintf(stderr, "usage: bench_game first-frame | idle SECONDS [X_SERVER_PID] | rss | game | "
                             "chase SECONDS [X_SERVER_PID] | between SECONDS [X_SERVER_PID] | "
                             "repaint-cost N\n");
        return 2;
    }
    form1.start();
    return QApplication::exec();
}
