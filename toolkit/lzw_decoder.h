#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

// Decodes a GIF's LZW data into palette indices, a part at a time, so that the rows
// already decoded can be used while the rest are still coming. Every string is copied
// from the output already written instead of being rebuilt from the code table, so the
// output must hold the whole picture.
class LzwDecoder
{
public:
    // Bytes the output needs beyond the picture's, for copies in whole words.
    static constexpr qsizetype padding = 8;

    // out[0..count) receives the indices, with `padding` bytes more to write to; `data`
    // and `out` must outlive the decoder.
    LzwDecoder(const std::vector<uchar> &data, int minimumCodeSize, uchar *out, qsizetype count);

    // Decodes on until at least `pixels` indices are written or the picture is whole.
    // False on damaged data, which leaves the picture unfinished for good.
    bool decodeUntil(qsizetype pixels);
    qsizetype written() const { return m_written; }
    bool finished() const { return m_written == m_count; }

private:
    static constexpr int maxCodes = 4096;

    const std::vector<uchar> &m_data;
    uchar *m_out;
    qsizetype m_count;
    bool m_damaged = false;

    int m_minimumCodeSize;
    int m_clearCode;
    int m_codeSize;
    int m_next;
    // Every code past the roots stands for a string already in the output: where it
    // starts and how long it is.
    std::array<qsizetype, maxCodes> m_start {};
    std::array<int, maxCodes> m_length {};
    qsizetype m_previousStart = -1;
    int m_previousLength = 0;
    qsizetype m_written = 0;

    quint64 m_bits = 0;
    int m_bitCount = 0;
    size_t m_at = 0;
};
