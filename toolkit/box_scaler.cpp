/*
 * Scales in two passes. Each source row a target row needs is first filtered across into 16-bit
 * channel lanes and kept in one of four slots chosen by row number. `scaleRow` then sums those
 * rows with the vertical weights into 32-bit lanes and rounds each lane back to one byte.
 */
#include "toolkit/box_scaler.h"

#include <algorithm>

namespace {

// Keeps lanes 0 and 2 of four 16-bit lanes, bits 0-15 and 32-47; shifting by 16 first reaches
// lanes 1 and 3.
constexpr quint64 evenLanes = 0x0000ffff0000ffffull;

quint64 spread(QRgb colour)
{
    const quint64 c = colour;
    // Blue goes to bits 0-7, green to 16-23, red to 32-39 and alpha to 48-55, one byte in each
    // 16-bit lane.
    return (c & 0xffu) | ((c & 0xff00u) << 8) | ((c & 0xff0000u) << 16) | ((c & 0xff000000u) << 24);
}

// A 32-bit lane of channel times 65536, rounded to the channel.
inline quint32 channel(quint64 lanes, int shift)
{
    // Adding 0x8000 before dropping 16 bits rounds half up: 200 × 65536 + 40000 gives 200, and +
    // 40000 + 32768 would give 201.
    return quint32((((lanes >> shift) & 0xffffffffu) + 0x8000u) >> 16);
}

} // namespace

BoxScaler::BoxScaler(const std::array<QRgb, 256> &colours, QSize source, QSize target)
    : m_sourceWidth(source.width())
    , m_horizontal(source.width(), target.width())
    , m_vertical(source.height(), target.height())
    , m_blueRed(size_t(target.width()))
    , m_greenAlpha(size_t(target.width()))
{
    for (size_t i = 0; i < colours.size(); ++i)
        m_spread[i] = spread(colours[i]);
    for (auto &row : m_across)
        row.resize(size_t(target.width()));
    // A value of -1 marks every slot empty, since no source row is -1.
    m_acrossRow.fill(-1);
}

int BoxScaler::mostRowsRead() const
{
    int most = 0;
    for (int row = 0; row < m_vertical.targetLength(); ++row)
        most = std::max(most, int(m_vertical.end(row) - m_vertical.begin(row)));
    return most;
}

const quint64 *BoxScaler::acrossRow(const uchar *ring, int ringRows, int y)
{
    // Row y always uses slot y % 4, so a row still in its slot is reused without filtering again.
    const size_t slot = size_t(y % cachedRows);
    quint64 *out = m_across[slot].data();
    if (m_acrossRow[slot] == y)
        return out;
    m_acrossRow[slot] = y;
    const uchar *line = ring + qsizetype(y % ringRows) * m_sourceWidth;
    const int width = m_horizontal.targetLength();
    // Weights add up to 256 and a channel is at most 255, so no lane overflows.
    for (int x = 0; x < width; ++x) {
        quint64 sum = 0;
        for (const BoxFilter::Tap *tap = m_horizontal.begin(x); tap != m_horizontal.end(x); ++tap)
            sum += quint64(tap->weight) * m_spread[line[tap->source]];
        out[x] = sum;
    }
    return out;
}

void BoxScaler::scaleRow(const uchar *ring, int ringRows, int row, QRgb *out)
{
    const int width = m_horizontal.targetLength();
    quint64 *blueRed = m_blueRed.data();
    quint64 *greenAlpha = m_greenAlpha.data();
    // The first source row overwrites the sums, so the buffers need no clearing between target
    // rows.
    bool first = true;
    for (const BoxFilter::Tap *tap = m_vertical.begin(row); tap != m_vertical.end(row); ++tap) {
        const quint64 *across = acrossRow(ring, ringRows, tap->source);
        const quint64 weight = quint64(tap->weight);
        // 16-bit lanes widened to 32 bits: a channel times 65536 at most fits.
        if (first) {
            for (int x = 0; x < width; ++x) {
                blueRed[x] = weight * (across[x] & evenLanes);
                greenAlpha[x] = weight * ((across[x] >> 16) & evenLanes);
            }
            first = false;
        } else {
            for (int x = 0; x < width; ++x) {
                blueRed[x] += weight * (across[x] & evenLanes);
                greenAlpha[x] += weight * ((across[x] >> 16) & evenLanes);
            }
        }
    }
    for (int x = 0; x < width; ++x) {
        // Packs back to 0xAARRGGBB: blue and red come from blueRed's lanes at bits 0 and 32, and
        // green and alpha from greenAlpha's.
        out[x] = channel(blueRed[x], 0) | (channel(greenAlpha[x], 0) << 8) | (channel(blueRed[x], 32) << 16)
            | (channel(greenAlpha[x], 32) << 24);
    }
}
