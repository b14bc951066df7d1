#include "toolkit/gif_decoder.h"

#include "toolkit/box_scaler.h"
#include "toolkit/gif_frame.h"
#include "toolkit/lzw_decoder.h"

#include <memory>

namespace {

QImage imageFor(const GifFrame &frame, QSize size)
{
    QImage image(size, frame.hasTransparency ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

// Room for every index of the picture, left uninitialised: the decoder writes each once.
std::unique_ptr<uchar[]> indexBuffer(QSize size)
{
    return std::unique_ptr<uchar[]>(new uchar[size_t(size.width()) * size_t(size.height()) + LzwDecoder::padding]);
}

} // namespace

QImage GifDecoder::decode(const QByteArray &bytes)
{
    const std::optional<GifFrame> frame = GifFrame::read(bytes);
    if (!frame)
        return {};
    const qsizetype count = qsizetype(frame->size.width()) * frame->size.height();
    const auto indices = indexBuffer(frame->size);
    LzwDecoder lzw(frame->data, frame->minimumCodeSize, indices.get(), count);
    if (!lzw.decodeUntil(count))
        return {};
    QImage image = imageFor(*frame, frame->size);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y) {
        const uchar *from = indices.get() + qsizetype(y) * image.width();
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = frame->colours[from[x]];
    }
    return image;
}

QImage GifDecoder::decodeScaled(const QByteArray &bytes, QSize size)
{
    std::optional<GifFrame> frame = GifFrame::read(bytes);
    if (!frame || size.isEmpty() || size.width() > frame->size.width() || size.height() > frame->size.height())
        return {};
    if (size == frame->size)
        return decode(bytes);
    const qsizetype count = qsizetype(frame->size.width()) * frame->size.height();
    const auto indices = indexBuffer(frame->size);
    LzwDecoder lzw(frame->data, frame->minimumCodeSize, indices.get(), count);
    BoxScaler scaler(frame->colours, frame->size, size);
    QImage image = imageFor(*frame, size);
    if (image.isNull())
        return {};
    for (int y = 0; y < size.height(); ++y) {
        if (!lzw.decodeUntil(qsizetype(scaler.sourceRowsFor(y)) * frame->size.width()))
            return {};
        scaler.scaleRow(indices.get(), y, reinterpret_cast<QRgb *>(image.scanLine(y)));
    }
    // The data must hold the whole picture, as for a decode at full size.
    if (!lzw.decodeUntil(count))
        return {};
    return image;
}
