/*
 * Turns one GIF frame into a QImage in three stages: GifFrame::read checks the header and builds
 * the palette, LzwDecoder writes palette indices into a byte buffer, and each index is looked up
 * in the premultiplied palette. A full-size decode keeps every row of indices; a scaled decode
 * keeps only a ring of rows and hands each target row to BoxScaler once the rows it needs are
 * decoded. Any failure yields a null image.
 */
#include "toolkit/gif_decoder.h"

#include "toolkit/box_scaler.h"
#include "toolkit/gif_frame.h"
#include "toolkit/lzw_decoder.h"

#include <algorithm>
#include <memory>

namespace {

QImage imageFor(const GifFrame &frame, QSize size)
{
    // Only a frame with a transparent index needs an alpha channel.
    return QImage(size, frame.hasTransparency ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Rows of indices, left uninitialised: the decoder writes each index before it is read.
std::unique_ptr<uchar[]> indexRows(const GifFrame &frame, int rows)
{
    // The product is taken in size_t so a large frame's size cannot overflow int.
    return std::unique_ptr<uchar[]>(new uchar[size_t(frame.size.width()) * size_t(rows)]);
}

} // namespace

QImage GifDecoder::decode(const QByteArray &bytes)
{
    const std::optional<GifFrame> frame = GifFrame::read(bytes);
    if (!frame)
        return {};
    const int width = frame->size.width();
    const int height = frame->size.height();
    const auto indices = indexRows(*frame, height);
    LzwDecoder lzw(*frame, indices.get(), height);
    // Every index must be decoded before any is coloured; short data give a null image.
    if (!lzw.decodeUntil(qsizetype(width) * height))
        return {};
    QImage image = imageFor(*frame, frame->size);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *from = indices.get() + qsizetype(y) * width;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Indices are bytes, so every lookup stays inside the 256-entry palette.
        for (int x = 0; x < width; ++x)
            to[x] = frame->colours[from[x]];
    }
    return image;
}

QImage GifDecoder::decodeScaled(const QByteArray &bytes, QSize size)
{
    const std::optional<GifFrame> frame = GifFrame::read(bytes);
    if (!frame || size.isEmpty() || size.width() > frame->size.width() || size.height() > frame->size.height())
        return {};
    // The same size needs no scaler and goes through the full decode.
    if (size == frame->size)
        return decode(bytes);
    const int width = frame->size.width();
    BoxScaler scaler(frame->colours, frame->size, size);
    // Only the rows that a target row reads are kept, and what one string writes ahead.
    const int ahead = (LzwDecoder::longestString + width - 1) / width + 1;
    // The ring never needs more rows than the picture has.
    const int ringRows = std::min(frame->size.height(), scaler.mostRowsRead() + ahead);
    const auto ring = indexRows(*frame, ringRows);
    LzwDecoder lzw(*frame, ring.get(), ringRows);
    QImage image = imageFor(*frame, size);
    if (image.isNull())
        return {};
    for (int y = 0; y < size.height(); ++y) {
        // Decoding runs on to sourceRowsFor(y) whole rows before row y is scaled out of the ring.
        if (!lzw.decodeUntil(qsizetype(scaler.sourceRowsFor(y)) * width))
            return {};
        scaler.scaleRow(ring.get(), ringRows, y, reinterpret_cast<QRgb *>(image.scanLine(y)));
    }
    // The data must hold the whole picture, as for a decode at full size.
    if (!lzw.decodeUntil(qsizetype(width) * frame->size.height()))
        return {};
    return image;
}
