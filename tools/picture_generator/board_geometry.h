#pragma once

#include <QPointF>
#include <QRectF>

#include <array>

// Where the game puts the tokens, in twips, and how the 1600 x 900 board pictures
// map onto the 19440 x 10500 twips that the window stretches them to.
namespace BoardGeometry {

constexpr int pictureWidth = 1600;
constexpr int pictureHeight = 900;
constexpr double boardWidthTwips = 19440;
constexpr double boardHeightTwips = 10500;

struct TwipsPoint
{
    int left;
    int top;
};

// Step marks 1 to 19 of each player's path (Label5 and Label7): a token on step k
// takes the mark's left and top.
constexpr std::array<TwipsPoint, 19> label5Steps{{{480, 7440}, {1200, 7320}, {1800, 7080}, {2400, 6720}, {2880, 6480},
                                                 {3480, 6120}, {4200, 5880}, {4680, 5640}, {5160, 5280}, {5520, 4920},
                                                 {6000, 4560}, {6480, 4080}, {6960, 3720}, {7200, 3360}, {7560, 2880},
                                                 {7800, 2520}, {8040, 2160}, {7560, 1680}, {8040, 1680}}};
constexpr std::array<TwipsPoint, 19> label7Steps{{{17640, 7680}, {17040, 7560}, {16440, 7200}, {15960, 6960},
                                                 {15360, 6720}, {14760, 6480}, {14280, 6240}, {13800, 5760},
                                                 {13440, 5400}, {13080, 5040}, {12480, 4680}, {12000, 4320},
                                                 {11640, 3840}, {11280, 3480}, {10920, 3120}, {10560, 2760},
                                                 {10320, 2400}, {10680, 1680}, {10920, 1560}}};
constexpr TwipsPoint image8Start{7680, 1680};
constexpr TwipsPoint image9Start{10680, 1680};
constexpr int image8Width = 1095, image8Height = 2415;
constexpr int image9Width = 1035, image9Height = 2175;

inline double toPictureX(double twips) { return twips * pictureWidth / boardWidthTwips; }
inline double toPictureY(double twips) { return twips * pictureHeight / boardHeightTwips; }

// The rectangle, in board picture pixels, that a token with the given top-left covers.
inline QRectF tokenRect(TwipsPoint at, int widthTwips, int heightTwips)
{
    return QRectF(QPointF(toPictureX(at.left), toPictureY(at.top)),
                  QPointF(toPictureX(at.left + widthTwips), toPictureY(at.top + heightTwips)));
}

// The overlay is transparent above this line: about row 550 at the edges, 330 in the middle.
inline double archRow(double x)
{
    const double t = (x - pictureWidth / 2.0) / (pictureWidth / 2.0);
    return 330 + 220 * t * t;
}

} // namespace BoardGeometry
