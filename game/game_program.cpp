#include "game/game_program.h"

#include "toolkit/after_first_frame.h"
#include "toolkit/program_end.h"

#include <QApplication>
#include <QIcon>

GameProgram::GameProgram()
    : m_form1(m_random, endProgramNow)
{
    QApplication::setApplicationName(QStringLiteral("zabavna-igra"));
    // Reading the icon wakes every image plugin there is; the players see the board first.
    afterFirstFrame(&m_form1, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png"))); });
}
