#pragma once

#include "support/game_rules_model.h"

#include <QImage>

class Form1;
class Form3;

// What the players must see, composed from the model's copy of the window designs and
// from the look that the game gives each kind of control, never from the game's own
// painting. Pictures come from the embedded files through Qt's own decoders and its
// smooth scaling. Only what Qt's style draws is taken from the widgets themselves: the
// push buttons, and the focus frame of an option button that holds the focus.
namespace ScreenOracle {

// The main window's client area for the model's state.
QImage mainWindow(const GameRulesModel &model, const Form1 &form);

// The exit dialog's client area, which shows its design whenever it is shown.
QImage exitDialog(const Form3 &dialog);

} // namespace ScreenOracle
