#pragma once

#include <QString>

// Pictures to look at: the window as the players see it, with tokens on every step,
// and every cut-out picture at full size. Reads the written files back, so what is
// shown is what the game decodes.
void writePreviews(const QString &assetsFolder, const QString &previewFolder);
