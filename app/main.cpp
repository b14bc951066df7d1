#include "game/form1.h"
#include "toolkit/seeded_random_source.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zabavna-igra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    SeededRandomSource random;
    // Ends at once: every window goes and no further event is handled.
    const auto endProgram = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(0);
    };
    Form1 form1(random, endProgram);
    form1.start();
    return QApplication::exec();
}
