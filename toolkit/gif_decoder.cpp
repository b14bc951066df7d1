#include "toolkit/gif_decoder.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int maxCodes = 4096;

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }

    bool has(qsizetype count) const { return m_at + count <= m_size; }
    int byte() { return has(1) ? m_data[m_at++] : -1; }
    int u16()
    {
        if (!has(2))
            return -1;
        const int value = m_data[m_at] | (m_data[m_at + 1] << 8);
        m_at += 2;
        return value;
    }
    const uchar *take(qsizetype count)
    {
        if (!has(count))
            return nullptr;
        const uchar *at = m_data + m_at;
        m_at += count;
        return at;
    }
    // Skips a chain of data sub-blocks up to its terminator.
    bool skipSubBlocks()
    {
        for (int length = byte(); length > 0; length = byte()) {
            if (!take(length))
                return false;
        }
        return has(0);
    }
    // Joins a chain of data sub-blocks into one run of bytes.
    bool joinSubBlocks(std::vector<uchar> &out)
    {
        for (int length = byte(); length > 0; length = byte()) {
            const uchar *block = take(length);
            if (!block)
                return false;
            out.insert(out.end(), block, block + length);
        }
        return true;
    }

private:
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// Decodes LZW codes straight into colours, pixels[0..count): a string of indices and
// the string of their colours are copied alike. False on damaged data.
bool decodeLzw(const std::vector<uchar> &data, int minimumCodeSize, const std::array<QRgb, 256> &colours,
               QRgb *pixels, qsizetype count)
{
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return false;
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    // Every code past the roots stands for a string already in the output: where it
    // starts and how long it is.
    std::array<qsizetype, maxCodes> start {};
    std::array<int, maxCodes> length {};

    int codeSize = minimumCodeSize + 1;
    int next = clearCode + 2;
    qsizetype previousStart = -1;
    int previousLength = 0;
    qsizetype written = 0;

    quint64 bits = 0;
    int bitCount = 0;
    size_t at = 0;
    while (written < count) {
        while (bitCount < codeSize) {
            if (at >= data.size())
                return false;
            bits |= quint64(data[at++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clearCode) {
            codeSize = minimumCodeSize + 1;
            next = clearCode + 2;
            previousStart = -1;
            continue;
        }
        if (code == endCode)
            break;

        const qsizetype here = written;
        if (code < clearCode) {
            pixels[written++] = colours[size_t(code)];
        } else if (previousStart >= 0 && code < next) {
            const int n = length[size_t(code)];
            if (written + n > count)
                return false;
            std::memcpy(pixels + written, pixels + start[size_t(code)], size_t(n) * sizeof(QRgb));
            written += n;
        } else if (previousStart >= 0 && code == next) {
            // The string of the previous code and its own first index.
            if (written + previousLength + 1 > count)
                return false;
            std::memcpy(pixels + written, pixels + previousStart, size_t(previousLength) * sizeof(QRgb));
            pixels[written + previousLength] = pixels[previousStart];
            written += previousLength + 1;
        } else {
            return false;
        }

        // The new code is the previous string and the first index of this one, and the
        // output holds exactly that where the previous string begins.
        if (previousStart >= 0 && next < maxCodes) {
            start[size_t(next)] = previousStart;
            length[size_t(next)] = previousLength + 1;
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        previousStart = here;
        previousLength = int(written - here);
    }
    return written == count;
}

} // namespace

QImage GifDecoder::decode(const QByteArray &bytes)
{
    Reader in(bytes);
    const uchar *signature = in.take(6);
    if (!signature || (std::memcmp(signature, "GIF89a", 6) != 0 && std::memcmp(signature, "GIF87a", 6) != 0))
        return {};
    const int width = in.u16();
    const int height = in.u16();
    const int flags = in.byte();
    if (width <= 0 || height <= 0 || flags < 0 || !in.take(2))
        return {};

    std::array<QRgb, 256> colours {};
    const auto readTable = [&](int tableFlags) {
        const int entries = 2 << (tableFlags & 7);
        const uchar *table = in.take(3 * entries);
        if (!table)
            return false;
        for (int i = 0; i < entries; ++i)
            colours[size_t(i)] = qRgb(table[3 * i], table[3 * i + 1], table[3 * i + 2]);
        return true;
    };
    if ((flags & 0x80) && !readTable(flags))
        return {};

    int transparent = -1;
    for (;;) {
        const int introducer = in.byte();
        if (introducer == 0x21) {
            const int label = in.byte();
            if (label == 0xf9) {
                const uchar *control = in.take(6);
                if (!control || control[0] != 4)
                    return {};
                if (control[1] & 1)
                    transparent = control[4];
                if (control[5] != 0)
                    return {};
            } else if (label < 0 || !in.skipSubBlocks()) {
                return {};
            }
        } else if (introducer == 0x2c) {
            break;
        } else {
            return {};
        }
    }

    const int left = in.u16();
    const int top = in.u16();
    const int frameWidth = in.u16();
    const int frameHeight = in.u16();
    const int frameFlags = in.byte();
    if (left != 0 || top != 0 || frameWidth != width || frameHeight != height || frameFlags < 0)
        return {};
    if (frameFlags & 0x40) // interlaced
        return {};
    if ((frameFlags & 0x80) && !readTable(frameFlags))
        return {};
    if (!(flags & 0x80) && !(frameFlags & 0x80))
        return {};

    const int minimumCodeSize = in.byte();
    std::vector<uchar> data;
    data.reserve(size_t(bytes.size()));
    if (!in.joinSubBlocks(data))
        return {};

    std::array<QRgb, 256> premultiplied {};
    for (size_t i = 0; i < premultiplied.size(); ++i)
        premultiplied[i] = int(i) == transparent ? 0u : (colours[i] | 0xff000000u);
    QImage image(width, height, transparent >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Rows of 32-bit pixels lie end to end, so the picture is one run of pixels.
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4)
        return {};
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    if (!decodeLzw(data, minimumCodeSize, premultiplied, pixels, qsizetype(width) * height))
        return {};
    return image;
}
