#pragma once

#include "toolkit/picture.h"
#include "toolkit/windowless_control.h"

// Shows its picture stretched to its own size, across and down independently.
class ImageControl final : public WindowlessControl
{
public:
    ImageControl(QString name, int index, Picture picture, bool visible = true);

    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);

    void paint(QPainter &painter) const override;
    void prepareToPaint() const override;

private:
    Picture m_picture;
    // What the control shows: holding it keeps it in the picture's cache.
    mutable QPixmap m_shown;
};
