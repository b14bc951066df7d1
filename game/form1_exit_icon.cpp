#include "game/form1.h"

#include "exit_dialog/form3.h"

// Not modal and without an owner: the game's clicks and timers go on behind the dialog.
void Form1::Image15_Click()
{
    m_exitDialog.load();
    m_exitDialog.get()->showCentred();
}

std::unique_ptr<Form3> Form1::makeExitDialog()
{
    return std::make_unique<Form3>(m_exitDialog, m_endProgram);
}
