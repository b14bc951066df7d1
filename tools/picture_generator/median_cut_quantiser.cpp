/*
 * Turns an image into an IndexedPicture in three stages. First, a histogram counts the opaque
 * pixels' colours. Median cut then picks up to 254 palette colours, with white held back for its
 * fixed entry. A last pass gives each opaque pixel the nearest opaque entry under a weighted RGB
 * distance, spreading the leftover error to neighbours when dithering. Transparent pixels keep
 * index 255 from the initial fill and take part in no stage.
 */
#include "median_cut_quantiser.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

struct WeightedColour
{
    std::array<int, 3> rgb;
    double count;
};

// A group of colours; axis is the channel with the largest weighted variance, along which the
// group is split.
struct Box
{
    std::vector<WeightedColour> colours;
    double spread = 0; // weighted squared error around the mean: the box to split next is the worst
    int axis = 0;
};

// The division by total needs a non-empty list, and every box has at least one colour because
// splits leave one on each side.
std::array<double, 3> meanOf(const std::vector<WeightedColour> &colours)
{
    std::array<double, 3> sum{};
    double total = 0;
    for (const auto &c : colours) {
        for (int a = 0; a < 3; ++a)
            sum[a] += c.rgb[a] * c.count;
        total += c.count;
    }
    for (auto &s : sum)
        s /= total;
    return sum;
}

void measure(Box &box)
{
    const auto mean = meanOf(box.colours);
    std::array<double, 3> variance{};
    for (const auto &c : box.colours)
        for (int a = 0; a < 3; ++a)
            variance[a] += c.count * (c.rgb[a] - mean[a]) * (c.rgb[a] - mean[a]);
    box.axis = int(std::max_element(variance.begin(), variance.end()) - variance.begin());
    // A single-colour box gets spread 0, so it is never chosen for splitting; variance ties pick
    // red, then green.
    box.spread = box.colours.size() < 2 ? 0 : variance[0] + variance[1] + variance[2];
}

// Splits the box with the largest spread at its weighted median until there are wanted boxes, then
// returns each box's rounded mean. An empty histogram gives no colours.
std::vector<QRgb> medianCut(const std::unordered_map<QRgb, double> &histogram, int wanted)
{
    std::vector<Box> boxes(1);
    for (const auto &[rgb, count] : histogram)
        boxes[0].colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    if (boxes[0].colours.empty())
        return {};
    measure(boxes[0]);

    while (int(boxes.size()) < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box &a, const Box &b) { return a.spread < b.spread; });
        // Histogram colours are distinct, so a spread of 0 means every box holds one colour and no
        // split is possible; fewer than wanted colours then come back.
        if (worst->spread <= 0)
            break;
        Box &box = *worst;
        const int axis = box.axis;
        std::sort(box.colours.begin(), box.colours.end(),
                  [axis](const WeightedColour &a, const WeightedColour &b) { return a.rgb[axis] < b.rgb[axis]; });
        double total = 0;
        for (const auto &c : box.colours)
            total += c.count;
        double running = 0;
        // cut is the first position where the counts before it reach half the total, kept between
        // 1 and size - 1 so both halves keep a colour. Counts 6,1,1 give cut 1, splitting into {6}
        // and {1,1}; counts 1,1,6 give cut 2, splitting into {1,1} and {6}.
        std::size_t cut = 1;
        for (; cut < box.colours.size() - 1; ++cut) {
            running += box.colours[cut - 1].count;
            if (running >= total / 2)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        box.colours.resize(cut);
        // box refers into boxes, so it is measured before push_back, which may reallocate and
        // leave that reference dangling.
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }

    std::vector<QRgb> colours;
    for (const auto &box : boxes) {
        const auto mean = meanOf(box.colours);
        colours.push_back(qRgb(int(std::lround(mean[0])), int(std::lround(mean[1])), int(std::lround(mean[2]))));
    }
    return colours;
}

// Green counts most and blue least to the eye.
double distance(const std::array<float, 3> &a, QRgb b)
{
    const double dr = double(a[0]) - qRed(b), dg = double(a[1]) - qGreen(b), db = double(a[2]) - qBlue(b);
    // A miss of 10 costs 300 in red, 400 in green and 200 in blue.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

IndexedPicture MedianCutQuantiser::quantise(const QImage &art) const
{
    // Non-premultiplied ARGB32 lets qRed, qGreen and qBlue give the real colour of partly
    // transparent pixels.
    const QImage image = art.convertToFormat(QImage::Format_ARGB32);
    IndexedPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.indices.assign(std::size_t(picture.width) * std::size_t(picture.height), IndexedPicture::transparentIndex);

    const auto opaque = [](QRgb pixel) { return qAlpha(pixel) >= 128; };
    // Keys get alpha forced to 255, so one colour seen at different alphas is counted once.
    std::unordered_map<QRgb, double> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (opaque(line[x]))
                histogram[line[x] | 0xff000000u] += 1;
    }
    // White has its own fixed entry; the other 254 opaque entries are chosen.
    histogram.erase(qRgb(255, 255, 255));
    std::vector<QRgb> chosen = medianCut(histogram, 254);

    // Unused entries stay black, but only entries listed in opaqueEntries are ever searched, so
    // they are never picked.
    picture.palette.fill(qRgb(0, 0, 0));
    picture.palette[IndexedPicture::opaqueWhiteIndex] = qRgb(255, 255, 255);
    picture.palette[IndexedPicture::transparentIndex] = qRgb(255, 255, 255);
    std::vector<int> opaqueEntries{IndexedPicture::opaqueWhiteIndex};
    // Chosen colours start at entry 0 and skip white's entry 1, so 254 colours land in 0 and 2 to
    // 254 and never reach 255.
    int next = 0;
    for (QRgb colour : chosen) {
        if (next == IndexedPicture::opaqueWhiteIndex)
            ++next;
        picture.palette[std::size_t(next)] = colour;
        opaqueEntries.push_back(next++);
    }

    std::unordered_map<QRgb, std::uint8_t> nearestCache;
    // Rounds and clamps the wanted colour to a key, memoises the answer, and searches
    // opaqueEntries linearly. Ties keep the earlier entry, so white at the front wins them. Pure
    // white pixels, removed from the histogram, land on entry 1 at distance 0.
    const auto nearest = [&](const std::array<float, 3> &c) {
        const QRgb key = qRgb(std::clamp(int(std::lround(c[0])), 0, 255), std::clamp(int(std::lround(c[1])), 0, 255),
                              std::clamp(int(std::lround(c[2])), 0, 255));
        if (auto it = nearestCache.find(key); it != nearestCache.end())
            return it->second;
        const std::array<float, 3> exact{float(qRed(key)), float(qGreen(key)), float(qBlue(key))};
        int best = opaqueEntries.front();
        double bestDistance = distance(exact, picture.palette[std::size_t(best)]);
        for (int entry : opaqueEntries) {
            const double d = distance(exact, picture.palette[std::size_t(entry)]);
            if (d < bestDistance) {
                bestDistance = d;
                best = entry;
            }
        }
        nearestCache.emplace(key, std::uint8_t(best));
        return std::uint8_t(best);
    };

    // Error rows for serpentine Floyd-Steinberg; error never flows into transparent pixels.
    const int w = image.width();
    // Each row has one spare slot on either side, so column x is stored at x + 1.
    std::vector<std::array<float, 3>> current(std::size_t(w) + 2), below(std::size_t(w) + 2);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // below is cleared before each row; after the swap at the row's end, current holds the
        // error pushed down from the previous row.
        std::fill(below.begin(), below.end(), std::array<float, 3>{});
        const bool leftToRight = y % 2 == 0;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const QRgb pixel = line[x];
            if (!opaque(pixel))
                continue;
            const auto &error = current[std::size_t(x) + 1];
            std::array<float, 3> wanted{std::clamp(float(qRed(pixel)) + error[0], 0.0f, 255.0f),
                                        std::clamp(float(qGreen(pixel)) + error[1], 0.0f, 255.0f),
                                        std::clamp(float(qBlue(pixel)) + error[2], 0.0f, 255.0f)};
            // Without dithering, the pixel's own colour is mapped and no error is spread.
            const std::uint8_t index = nearest(m_dither ? wanted : std::array<float, 3>{float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel))});
            picture.indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = index;
            if (!m_dither)
                continue;
            const QRgb got = picture.palette[index];
            // rest is what the chosen entry missed of wanted, which already includes the incoming
            // error.
            const std::array<float, 3> rest{wanted[0] - float(qRed(got)), wanted[1] - float(qGreen(got)), wanted[2] - float(qBlue(got))};
            const int ahead = leftToRight ? 1 : -1;
            const auto spread = [&](std::vector<std::array<float, 3>> &row, int column, float share) {
                if (column < 0 || column >= w)
                    return;
                // Only same-row neighbours are checked. Error stored for a transparent pixel in
                // the row below is never read, because that pixel is skipped when reached.
                if (&row == &current && !opaque(line[column]))
                    return;
                for (int a = 0; a < 3; ++a)
                    row[std::size_t(column) + 1][std::size_t(a)] += rest[std::size_t(a)] * share;
            };
            // The shares are 7, 3, 5 and 1 sixteenths, mirrored on odd rows through ahead. The
            // whole error passes on unless a share falls off an edge or onto a transparent
            // same-row pixel.
            spread(current, x + ahead, 7.0f / 16);
            spread(below, x - ahead, 3.0f / 16);
            spread(below, x, 5.0f / 16);
            spread(below, x + ahead, 1.0f / 16);
        }
        std::swap(current, below);
    }
    return picture;
}
