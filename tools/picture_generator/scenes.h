#pragma once

#include "emoji_library.h"

#include <QImage>

// The scenes behind the stairs, each filling the whole 1600 x 900 board; only their
// upper part shows, above the ground's arch.
namespace Scenes {

QImage autumnPark(const EmojiLibrary &emoji);
QImage castleOnHill(const EmojiLibrary &emoji);
QImage castleBehindLake(const EmojiLibrary &emoji);
QImage castleUnderRainbow(const EmojiLibrary &emoji);

} // namespace Scenes
