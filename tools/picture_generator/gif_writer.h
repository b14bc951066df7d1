#pragma once

#include "indexed_picture.h"

#include <QString>

// Writes the game's one GIF form: GIF89a, a global table of 256 entries, one graphic
// control extension whose transparent index is 255, one full-screen image, the trailer.
bool writeGif(const IndexedPicture &picture, const QString &path, QString *error);
