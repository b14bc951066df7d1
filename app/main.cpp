#include "game/game_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    GameProgram::decodePicturesAhead();
    QApplication app(argc, argv);
    GameProgram program;
    program.form1().start();
    return QApplication::exec();
}
