#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes the first frame of a GIF straight into premultiplied ARGB, several times
// faster than the image plug-in. It takes the form the game's pictures have, one frame
// that fills the whole screen and is not interlaced; for anything else, and for damaged
// data, it gives a null image and the caller falls back to the plug-in.
class GifDecoder
{
public:
    static QImage decode(const QByteArray &bytes);

    // The picture scaled down to `size` with an area filter while it is decoded, row by
    // row, never held whole in colour. A null image also for a size larger than the
    // picture either way, which the area filter does not serve.
    static QImage decodeScaled(const QByteArray &bytes, QSize size);
};
