#include "toolkit/lzw_decoder.h"

#include <QtEndian>

#include <cstring>

namespace {

// Copies a string of the output in steps of eight bytes. The bytes wanted all lie
// before `to`, so no step reads a byte that an earlier step of this copy wrote; the
// last step may write up to seven bytes past the string, which the output's padding
// holds and the next strings overwrite.
inline void copyString(uchar *to, const uchar *from, int length)
{
    for (int i = 0; i < length; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, from + i, 8);
        std::memcpy(to + i, &chunk, 8);
    }
}

} // namespace

LzwDecoder::LzwDecoder(const std::vector<uchar> &data, int minimumCodeSize, uchar *out, qsizetype count)
    : m_data(data)
    , m_out(out)
    , m_count(count)
    , m_minimumCodeSize(minimumCodeSize)
    , m_clearCode(1 << minimumCodeSize)
    , m_codeSize(minimumCodeSize + 1)
    , m_next(m_clearCode + 2)
{
    m_damaged = minimumCodeSize < 2 || minimumCodeSize > 8;
}

bool LzwDecoder::decodeUntil(qsizetype pixels)
{
    const qsizetype until = qMin(pixels, m_count);
    while (!m_damaged && m_written < until) {
        if (m_bitCount < m_codeSize) {
            if (m_at + 8 <= m_data.size()) {
                // As many whole bytes as the bit buffer has room for, in one read.
                quint64 next;
                std::memcpy(&next, m_data.data() + m_at, 8);
                m_bits |= qFromLittleEndian(next) << m_bitCount;
                const int bytes = (63 - m_bitCount) / 8;
                m_at += size_t(bytes);
                m_bitCount += 8 * bytes;
            } else {
                while (m_bitCount < m_codeSize) {
                    if (m_at >= m_data.size()) {
                        m_damaged = true;
                        return false;
                    }
                    m_bits |= quint64(m_data[m_at++]) << m_bitCount;
                    m_bitCount += 8;
                }
            }
        }
        const int code = int(m_bits & ((1u << m_codeSize) - 1));
        m_bits >>= m_codeSize;
        m_bitCount -= m_codeSize;

        if (code == m_clearCode) {
            m_codeSize = m_minimumCodeSize + 1;
            m_next = m_clearCode + 2;
            m_previousStart = -1;
            continue;
        }
        // The end code before the picture is whole, or any code not yet defined.
        const qsizetype here = m_written;
        if (code < m_clearCode) {
            m_out[m_written++] = uchar(code);
        } else if (m_previousStart >= 0 && code > m_clearCode + 1 && code < m_next) {
            const int n = m_length[size_t(code)];
            if (m_written + n > m_count)
                break;
            copyString(m_out + m_written, m_out + m_start[size_t(code)], n);
            m_written += n;
        } else if (m_previousStart >= 0 && code == m_next) {
            // The string of the previous code and its own first index.
            if (m_written + m_previousLength + 1 > m_count)
                break;
            copyString(m_out + m_written, m_out + m_previousStart, m_previousLength);
            m_out[m_written + m_previousLength] = m_out[m_previousStart];
            m_written += m_previousLength + 1;
        } else {
            break;
        }

        // The new code is the previous string and the first index of this one, and the
        // output holds exactly that where the previous string begins.
        if (m_previousStart >= 0 && m_next < maxCodes) {
            m_start[size_t(m_next)] = m_previousStart;
            m_length[size_t(m_next)] = m_previousLength + 1;
            ++m_next;
            if (m_next == (1 << m_codeSize) && m_codeSize < 12)
                ++m_codeSize;
        }
        m_previousStart = here;
        m_previousLength = int(m_written - here);
    }
    if (m_written < until)
        m_damaged = true;
    return !m_damaged;
}
