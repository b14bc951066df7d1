/*
 * Reads a GIF's headers up to the first image's LZW data and accepts only one form: a frame at the
 * origin that covers the whole logical screen, is not interlaced and has a colour table. Reader
 * walks the bytes with bounds checks, giving -1 or null past the end rather than reading on, so a
 * file cut short fails as damaged. The global table is read first and a local one overwrites it
 * entry by entry; the transparent index from a graphic control extension ends up in the palette as
 * zero.
 */
#include "toolkit/gif_frame.h"

#include <cstring>

namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }

    bool has(qsizetype count) const { return m_at + count <= m_size; }
    // Every failure is the single value -1, so callers test one condition.
    int byte() { return has(1) ? m_data[m_at++] : -1; }
    int u16()
    {
        if (!has(2))
            return -1;
        // GIF stores 16-bit fields low byte first.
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
        // A length byte of zero ends the chain.
        for (int length = byte(); length > 0; length = byte()) {
            if (!take(length))
                return false;
        }
        return has(0);
    }
    qsizetype at() const { return m_at; }

private:
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

} // namespace

std::optional<GifFrame> GifFrame::read(const QByteArray &bytes)
{
    Reader in(bytes);
    const uchar *signature = in.take(6);
    if (!signature || (std::memcmp(signature, "GIF89a", 6) != 0 && std::memcmp(signature, "GIF87a", 6) != 0))
        return std::nullopt;
    const int width = in.u16();
    const int height = in.u16();
    const int flags = in.byte();
    // The two bytes taken after the flags finish the logical screen descriptor.
    if (width <= 0 || height <= 0 || flags < 0 || !in.take(2))
        return std::nullopt;

    // Entries no table fills stay zero and come out opaque black.
    std::array<QRgb, 256> colours {};
    const auto readTable = [&](int tableFlags) {
        // The low three bits n give 2 << n entries: 0 gives 2, 5 gives 64 (192 bytes), 7 gives
        // 256.
        const int entries = 2 << (tableFlags & 7);
        const uchar *table = in.take(3 * entries);
        if (!table)
            return false;
        for (int i = 0; i < entries; ++i)
            colours[size_t(i)] = qRgb(table[3 * i], table[3 * i + 1], table[3 * i + 2]);
        return true;
    };
    // Bit 0x80 of the screen flags says a global table follows.
    if ((flags & 0x80) && !readTable(flags))
        return std::nullopt;

    int transparent = -1;
    for (;;) {
        const int introducer = in.byte();
        if (introducer == 0x21) {
            const int label = in.byte();
            if (label == 0xf9) {
                // A graphic control extension is a size byte of 4, packed flags, a two-byte delay,
                // the transparent index and a zero terminator; bit 1 of the flags says the index
                // is used.
                const uchar *control = in.take(6);
                if (!control || control[0] != 4)
                    return std::nullopt;
                if (control[1] & 1)
                    transparent = control[4];
                if (control[5] != 0)
                    return std::nullopt;
            } else if (label < 0 || !in.skipSubBlocks()) {
                return std::nullopt;
            }
        } else if (introducer == 0x2c) {
            break;
        } else {
            return std::nullopt;
        }
    }

    const int left = in.u16();
    const int top = in.u16();
    const int frameWidth = in.u16();
    const int frameHeight = in.u16();
    const int frameFlags = in.byte();
    // The frame must match the screen exactly, so no background ever shows around it.
    if (left != 0 || top != 0 || frameWidth != width || frameHeight != height || frameFlags < 0)
        return std::nullopt;
    if (frameFlags & 0x40) // interlaced
        return std::nullopt;
    if ((frameFlags & 0x80) && !readTable(frameFlags))
        return std::nullopt;
    // With neither a global nor a local table there are no colours to map.
    if (!(flags & 0x80) && !(frameFlags & 0x80))
        return std::nullopt;

    GifFrame frame;
    frame.size = QSize(width, height);
    frame.minimumCodeSize = in.byte();
    // Codes start one bit wider than this, so 2 to 8 gives first codes of 3 to 9 bits.
    if (frame.minimumCodeSize < 2 || frame.minimumCodeSize > 8)
        return std::nullopt;
    frame.bytes = bytes;
    // dataAt is left on the first sub-block's length byte.
    frame.dataAt = in.at();
    frame.hasTransparency = transparent >= 0;
    for (size_t i = 0; i < colours.size(); ++i)
        frame.colours[i] = int(i) == transparent ? 0u : (colours[i] | 0xff000000u);
    return frame;
}
