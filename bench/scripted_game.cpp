/*
 * Calls Form1's handlers directly, then runs paintEverythingPending after each step so every
 * repaint is finished before the next step. finishTurn assumes that startTurn has just shown the
 * roaming picture.
 */
#include "scripted_game.h"

#include "paint_probe.h"

#include "game/form1.h"

ScriptedGame::ScriptedGame(Form1 &form, PaintProbe &probe)
    : m_form(form)
    , m_probe(probe)
{
}

void ScriptedGame::paint()
{
    m_probe.paintEverythingPending();
}

bool ScriptedGame::startTurn()
{
    if (m_form.Image8->isEnabled())
        m_form.Image8_Click();
    else
        m_form.Image9_Click();
    paint();
    return m_form.Image2->isVisible();
}

void ScriptedGame::finishTurn(bool answerRight)
{
    for (int move = 0; move < 3; ++move) {
        m_form.Timer2_Timer();
        m_form.Timer1_Timer();
        paint();
    }
    m_form.Image2_Click();
    paint();
    const int right = m_form.questionBank().correctAnswer(m_form.questionBank().currentSlot());
    // A wrong answer takes the next option, wrapping within 1 to 3: a right answer of 3 gives 1, 1
    // gives 2, and 2 gives 3.
    m_form.Option1(answerRight ? right : right % 3 + 1)->click();
    m_form.Command1->click();
    paint();
    m_form.Command3->click();
    paint();
}

bool ScriptedGame::playTurn(bool answerRight)
{
    if (!startTurn())
        return false;
    finishTurn(answerRight);
    return true;
}

bool ScriptedGame::playWholeGame()
{
    // turn % 4 != 3 makes every fourth turn (3, 7, 11, and so on) a wrong answer.
    for (int turn = 0; turn < 110; ++turn) {
        if (!startTurn())
            return false;
        finishTurn(turn % 4 != 3);
    }
    return true;
}
