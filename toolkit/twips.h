#pragma once

#include <QRect>

#include <cmath>

// Every place and size of the game's windows is in twips; the screen works in
// device-independent pixels, and Qt scales those for high-DPI screens.
constexpr int twipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

inline float pixelsToTwips(int pixels)
{
    return float(pixels * twipsPerPixel);
}

struct TwipsRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    // Edges are rounded, not the size, so controls that touch in twips touch on screen.
    QRect toPixels() const
    {
        const int x0 = twipsToPixels(left);
        const int y0 = twipsToPixels(top);
        const int x1 = twipsToPixels(double(left) + width);
        const int y1 = twipsToPixels(double(top) + height);
        return QRect(x0, y0, x1 - x0, y1 - y0);
    }

    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};
