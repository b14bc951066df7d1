#include "bench_session.h"

#include "game/form1_design.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

// The toolkit's floor: the least a Qt Widgets program can do with the game's window,
// an empty top-level window of the same client size and caption.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf16(Form1Design::caption));
    window.resize(twipsToPixels(Form1Design::clientWidth), twipsToPixels(Form1Design::clientHeight));

    BenchSession session(&window);
    if (!session.start(QApplication::arguments().mid(1))) {
        std::fprintf(stderr, "usage: bench_floor first-frame | idle SECONDS [X_SERVER_PID] | rss\n");
        return 2;
    }
    window.show();
    return QApplication::exec();
}
