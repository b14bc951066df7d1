#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>

#include <array>
#include <optional>

// The one frame of a GIF in the form the game's pictures have: it fills the whole screen
// and is not interlaced. Its colours are premultiplied, the transparent index's is zero.
struct GifFrame
{
    QSize size;
    std::array<QRgb, 256> colours {};
    bool hasTransparency = false;
    int minimumCodeSize = 0;
    // The whole file, shared, not copied; its LZW data are the sub-blocks from `dataAt`.
    QByteArray bytes;
    qsizetype dataAt = 0;

    // Nothing for another form or damaged headers.
    static std::optional<GifFrame> read(const QByteArray &bytes);
};
