#pragma once

class Form1;
class PaintProbe;

// Plays the game through the main window's own handlers, doing every repaint after each
// step as the event loop would, so a benchmark sees the work of a real game.
class ScriptedGame
{
public:
    ScriptedGame(Form1 &form, PaintProbe &probe);

    // Clicks the token of the player whose token is enabled (player 1 when both are);
    // false if that shows no roaming picture, as in a program without the turn.
    bool startTurn();
    // Three moves and looks of the roaming picture, the catch, an answer, the confirm
    // and the close.
    void finishTurn(bool answerRight);
    // False, with nothing played, where startTurn() is.
    bool playTurn(bool answerRight);
    // Turns until every question of the bank has been asked, both players winning on
    // the way: three right answers in four.
    bool playWholeGame();

private:
    void paint();

    Form1 &m_form;
    PaintProbe &m_probe;
};
