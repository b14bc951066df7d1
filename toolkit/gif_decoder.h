#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the first frame of a GIF straight into premultiplied ARGB, several times
// faster than the image plug-in: its LZW strings are copied from the output already
// written instead of being rebuilt. It takes the form the game's pictures have, one
// frame that fills the whole screen and is not interlaced; for anything else, and for
// damaged data, it gives a null image and the caller falls back to the plug-in.
class GifDecoder
{
public:
    static QImage decode(const QByteArray &bytes);
};
