#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/twips.h"

#include <QString>

#include <optional>

// One windowless control of a window design as the players should see it at one moment:
// where it is, whether it is shown, and its look. Written from the designs for the tests,
// apart from the code that builds and paints the windows.
struct ShownControl
{
    enum class Kind { Image, Label, Shape };
    enum class Figure { Rectangle, RoundedRectangle, Circle };

    QString name; // as the design names it, with the index of an array member: "Label5(3)"
    Kind kind = Kind::Image;
    TwipsRect twips;
    bool shown = true;
    bool enabled = true; // a disabled image is drawn faded

    // Image: an embedded picture's path, stretched to the control; none draws nothing.
    QString picture;

    // Label: an empty caption, no border and no background draw nothing.
    QString caption;
    double points = 0;
    BgrColor foreColor = 0x000000;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = false;
    bool wordWrap = false;
    bool buttonFaceBack = false; // opaque, in the platform's button face; else transparent

    // Shape: never takes a click.
    Figure figure = Figure::Rectangle;
    std::optional<BgrColor> fill;
    std::optional<BgrColor> outline;
    int outlinePixels = 1;

    bool takesClicks() const { return kind != Kind::Shape; }
};
