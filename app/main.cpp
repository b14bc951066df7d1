#include "game/form1.h"
#include "toolkit/program_end.h"
#include "toolkit/seeded_random_source.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zabavna-igra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    SeededRandomSource random;
    Form1 form1(random, endProgramNow);
    form1.start();
    return QApplication::exec();
}
