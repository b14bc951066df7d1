#pragma once

#include "toolkit/box_filter.h"

#include <QRgb>
#include <QSize>

#include <array>
#include <vector>

// Scales a picture of palette indices down to a smaller size with an area (box) filter,
// one target row at a time, into premultiplied ARGB: the colours are averaged
// premultiplied, so a transparent pixel lends no colour to its neighbours. A target row
// needs only the source rows under it, so rows can be scaled while the rest of the
// picture is still being decoded. One scaler serves one thread.
class BoxScaler
{
public:
    // `colours` premultiplied; target no larger than source either way.
    BoxScaler(const std::array<QRgb, 256> &colours, QSize source, QSize target);

    // How many source rows from the top target row `row` reads.
    int sourceRowsFor(int row) const { return m_vertical.lastSource(row) + 1; }
    // The most source rows that one target row reads.
    int mostRowsRead() const;
    // Writes target row `row` to `out` from the picture's indices, kept in a ring of
    // `ringRows` rows: source row y is ring row y % ringRows.
    void scaleRow(const uchar *ring, int ringRows, int row, QRgb *out);

private:
    // Source row y scaled across: four 16-bit lanes a pixel, each a channel times 256.
    const quint64 *acrossRow(const uchar *ring, int ringRows, int y);

    // Each colour's channels spread into 16-bit lanes: blue, green, red, alpha.
    std::array<quint64, 256> m_spread {};
    int m_sourceWidth;
    BoxFilter m_horizontal;
    BoxFilter m_vertical;
    // The last few source rows scaled across: neighbouring target rows share one.
    static constexpr int cachedRows = 4;
    std::array<std::vector<quint64>, cachedRows> m_across;
    std::array<int, cachedRows> m_acrossRow;
    // Two channels a word in 32-bit lanes: blue and red, green and alpha.
    std::vector<quint64> m_blueRed;
    std::vector<quint64> m_greenAlpha;
};
