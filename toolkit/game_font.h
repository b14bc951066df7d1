#pragma once

#include <QFont>

// The game's bold font at a size in points, assuming 96 dots per inch, as every place
// and size of the game does. Uses the design's family where the system has it, else the
// Cyrillic font carried inside the program.
QFont gameFont(double points);
