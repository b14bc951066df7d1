#pragma once

#include "toolkit/gif_frame.h"

#include <QtGlobal>

#include <array>

// Decodes a GIF frame's LZW data into palette indices, a part at a time, so that rows
// can be used while the rest are still coming. The indices go round a ring of whole
// rows, so a picture can be decoded through a few rows of memory: a row stays in the
// ring until `ringRows` rows later, less what one string can run ahead (4096 indices).
class LzwDecoder
{
public:
    // The frame and the ring, `ringRows` rows of the frame's width, must outlive the decoder.
    LzwDecoder(const GifFrame &frame, uchar *ring, int ringRows);

    // Decodes on until at least `pixels` indices are written or the picture is whole.
    // False on damaged data, which leaves the picture unfinished for good.
    bool decodeUntil(qsizetype pixels);
    bool finished() const { return m_written == m_count; }

    // The longest string of indices one code writes.
    static constexpr int longestString = 4096;

private:
    static constexpr int maxCodes = 4096;

    int nextCode();
    void addCode(int prefix, uchar last);
    bool write(int code);

    // Where the data's sub-blocks are read.
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_at;
    int m_blockLeft = 0;
    quint32 m_bits = 0;
    int m_bitCount = 0;

    uchar *m_ring;
    qsizetype m_ringSize;
    qsizetype m_ringAt = 0;
    qsizetype m_count;
    qsizetype m_written = 0;
    bool m_damaged = false;

    int m_minimumCodeSize;
    int m_clearCode;
    int m_codeSize;
    int m_next;
    int m_previous = -1;
    // Each code's string: its prefix code, its last index, its first index, its length.
    std::array<quint16, maxCodes> m_prefix {};
    std::array<uchar, maxCodes> m_last {};
    std::array<uchar, maxCodes> m_first {};
    std::array<quint16, maxCodes> m_length {};
    // A string that runs over the ring's end is put together here first.
    std::array<uchar, longestString> m_string {};
};
