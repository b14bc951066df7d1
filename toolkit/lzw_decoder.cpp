/*
 * Decodes a GIF frame's LZW codes into a ring of palette indices, on demand. nextCode takes
 * variable-width codes from the sub-blocks, least significant bit first; decodeUntil handles
 * clear, end and data codes; addCode grows the string table and widens the codes; write copies one
 * code's string into the ring. Each string is kept as a prefix code plus its last index, with its
 * first index and length alongside, so it can be written back to front in one pass. Once damaged,
 * the decoder stays damaged.
 */
#include "toolkit/lzw_decoder.h"

#include <cstring>

LzwDecoder::LzwDecoder(const GifFrame &frame, uchar *ring, int ringRows)
    : m_data(reinterpret_cast<const uchar *>(frame.bytes.constData()))
    , m_size(frame.bytes.size())
    , m_at(frame.dataAt)
    , m_ring(ring)
    , m_ringSize(qsizetype(frame.size.width()) * ringRows)
    , m_count(qsizetype(frame.size.width()) * frame.size.height())
    , m_minimumCodeSize(qBound(2, frame.minimumCodeSize, 8))
    , m_clearCode(1 << m_minimumCodeSize)
    , m_codeSize(m_minimumCodeSize + 1)
    , m_next(m_clearCode + 2)
{
    // qBound keeps the root tables within 256 entries for a bad code size, which this check then
    // marks as damaged, as it does an empty ring.
    m_damaged = frame.minimumCodeSize != m_minimumCodeSize || m_ringSize <= 0;
    // Each root code is the single index of the same value; with a code size of 8, 256 is clear,
    // 257 is end and new codes start at 258.
    for (int root = 0; root < m_clearCode && !m_damaged; ++root) {
        m_last[size_t(root)] = m_first[size_t(root)] = uchar(root);
        m_length[size_t(root)] = 1;
    }
}

// The next code, or -1 where the data end.
int LzwDecoder::nextCode()
{
    // Bytes are added to the bit buffer across sub-block boundaries; a zero length byte is the
    // terminator. At most 12 + 7 bits are held, well within 32.
    while (m_bitCount < m_codeSize) {
        if (m_blockLeft == 0) {
            if (m_at >= m_size)
                return -1;
            m_blockLeft = m_data[m_at++];
            if (m_blockLeft == 0)
                return -1;
            continue;
        }
        if (m_at >= m_size)
            return -1;
        m_bits |= quint32(m_data[m_at++]) << m_bitCount;
        m_bitCount += 8;
        --m_blockLeft;
    }
    // With a code size of 9, the low 9 bits form the code.
    const int code = int(m_bits & ((1u << m_codeSize) - 1));
    m_bits >>= m_codeSize;
    m_bitCount -= m_codeSize;
    return code;
}

void LzwDecoder::addCode(int prefix, uchar last)
{
    // A full table takes no new codes, and the width stays at 12 bits until a clear code.
    if (m_next >= maxCodes)
        return;
    const size_t next = size_t(m_next);
    m_prefix[next] = quint16(prefix);
    m_last[next] = last;
    m_first[next] = m_first[size_t(prefix)];
    m_length[next] = quint16(m_length[size_t(prefix)] + 1);
    ++m_next;
    // With a minimum of 8, adding code 511 brings m_next to 512, so codes grow to 10 bits.
    if (m_next == (1 << m_codeSize) && m_codeSize < 12)
        ++m_codeSize;
}

// Writes a code's string, last index first, walking back along its prefixes.
bool LzwDecoder::write(int code)
{
    const int length = m_length[size_t(code)];
    // A string that would pass the picture's last index fails the decode.
    if (m_written + length > m_count)
        return false;
    // A string that would cross the ring's end is built in m_string and then copied in two pieces.
    const bool wraps = m_ringAt + length > m_ringSize;
    uchar *to = wraps ? m_string.data() : m_ring + m_ringAt;
    for (int i = length - 1; i > 0; --i) {
        to[i] = m_last[size_t(code)];
        code = m_prefix[size_t(code)];
    }
    to[0] = m_last[size_t(code)];
    if (wraps) {
        // For a ring of 1000, an at of 990 and a length of 30, 10 indices go at the end and 20 at
        // the start.
        const qsizetype head = m_ringSize - m_ringAt;
        std::memcpy(m_ring + m_ringAt, to, size_t(head));
        std::memcpy(m_ring, to + head, size_t(length - head));
    }
    m_written += length;
    m_ringAt += length;
    if (m_ringAt >= m_ringSize)
        m_ringAt -= m_ringSize;
    return true;
}

bool LzwDecoder::decodeUntil(qsizetype pixels)
{
    // A request past the picture stops at its last index.
    const qsizetype until = qMin(pixels, m_count);
    while (!m_damaged && m_written < until) {
        const int code = nextCode();
        // A clear code resets width and table; with no previous code, the next one adds no entry.
        if (code == m_clearCode) {
            m_codeSize = m_minimumCodeSize + 1;
            m_next = m_clearCode + 2;
            m_previous = -1;
            continue;
        }
        // The end code before the picture is whole, the data's end, or a code not yet
        // defined: the picture is damaged.
        if (code >= 0 && (code < m_clearCode || (code > m_clearCode + 1 && code < m_next))) {
            if (!write(code))
                break;
            if (m_previous >= 0)
                addCode(m_previous, m_first[size_t(code)]);
        } else if (code == m_next && m_previous >= 0) {
            // The previous string and its own first index.
            addCode(m_previous, m_first[size_t(m_previous)]);
            if (!write(code))
                break;
        } else {
            // End code, end of data, or an undefined code.
            break;
        }
        m_previous = code;
    }
    // Any shortfall is kept, so every later call fails as well.
    if (m_written < until)
        m_damaged = true;
    return !m_damaged;
}
