#include "game/game_program.h"

#include "toolkit/program_end.h"

#include <QApplication>
#include <QIcon>

GameProgram::GameProgram()
    : m_form1(m_random, endProgramNow)
{
    QApplication::setApplicationName(QStringLiteral("zabavna-igra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
}
