#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/windowless_control.h"

#include <optional>

// A drawn figure that never takes a click: clicks fall through to what lies behind it.
class ShapeControl final : public WindowlessControl
{
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };

    struct Style
    {
        Kind kind = Kind::Rectangle;
        std::optional<BgrColor> fillColor; // none: transparent inside
        std::optional<BgrColor> borderColor; // none: no outline
        int borderWidthPixels = 1;
    };

    ShapeControl(QString name, int index, Style style, bool visible = true);

    BgrColor fillColor() const { return m_fillColor; }
    void setFillColor(BgrColor color);

    bool takesClicks() const override { return false; }
    void paint(QPainter &painter) const override;

private:
    Style m_style;
    // Kept even while the fill style is transparent, as the design's fill colour.
    BgrColor m_fillColor;
};
