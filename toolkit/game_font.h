#pragma once

#include <QFont>

// The game's bold font at a size in points, assuming 96 dots per inch, as every place
// and size of the game does. Uses the design's family where the system has it, else the
// Cyrillic font carried inside the program.
QFont gameFont(double points);

// The family of the font carried inside the program.
QString carriedFontFamily();

// The carried font is registered on a worker thread, started by the first gameFont(),
// as that reads the system's whole font list. Text must not be measured or drawn
// before this has returned once.
void waitForGameFont();
