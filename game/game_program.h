#pragma once

#include "game/form1.h"
#include "toolkit/seeded_random_source.h"

// What the program builds at start-up, once the application object exists: its name
// and icon, the random source and the main window, which ends the program at once
// when the players leave.
class GameProgram
{
public:
    GameProgram();

    // The first thing main() does, before the application object is built.
    static void decodePicturesAhead() { Form1::decodeShownPicturesAhead(); }

    Form1 &form1() { return m_form1; }

private:
    SeededRandomSource m_random;
    Form1 m_form1;
};
