#include "game/game_program.h"

#include <QApplication>

int main(int, char *[])
{
    // The board decodes beside Qt's own start-up.
    GameProgram::decodePicturesAhead();
    // The game reads no command line: Qt is given the program's name alone, so none of
    // its own options (a window title, a geometry, a style sheet, a platform) can change it.
    static char name[] = "zabavna-igra";
    static char *arguments[] = { name, nullptr };
    static int count = 1;
    QApplication app(count, arguments);
    GameProgram program;
    program.form1().start();
    return QApplication::exec();
}
