#pragma once

#include "emoji_library.h"

#include <QImage>

// The board: an autumn park above, and below it two stairs of books over a glowing
// ground. The stairs and the ground also make the overlay that lies in front of
// every background the game switches to.
namespace BoardArt {

// The two stairs alone, on a clear canvas of the board's size.
QImage stairs();

// The glowing ground under the overlay's arch, with the stairs on it.
QImage groundWithStairs();

QImage board(const EmojiLibrary &emoji);

// The ground and stairs, transparent above the arch.
QImage overlay();

// A scene the game switches the board to: the scene with the stairs' tops over it,
// transparent where isTransparent says, since the overlay covers that part.
QImage storedBackground(const QImage &scene, bool (*isTransparent)(int x, int y));

} // namespace BoardArt
