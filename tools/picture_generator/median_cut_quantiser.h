#pragma once

#include "indexed_picture.h"

#include <QImage>

// Reduces a drawn picture to the 255 opaque palette entries of the game's GIF form.
// Pixels with less than half alpha become the transparent index; the others are
// mapped to a palette chosen by median cut over their colours, with Floyd-Steinberg
// error diffusion so that gradients do not band.
class MedianCutQuantiser
{
public:
    explicit MedianCutQuantiser(bool dither = true) : m_dither(dither) {}

    IndexedPicture quantise(const QImage &art) const;

private:
    bool m_dither;
};
