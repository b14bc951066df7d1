#include "toolkit/windowless_control.h"

#include "toolkit/surface.h"

#include <utility>

WindowlessControl::WindowlessControl(QString name, int index)
    : m_name(std::move(name))
    , m_index(index)
{
}

void WindowlessControl::setLeft(float twips)
{
    TwipsRect twipsRect = m_twips;
    twipsRect.left = twips;
    setGeometryInternal(twipsRect);
}

void WindowlessControl::setTop(float twips)
{
    TwipsRect twipsRect = m_twips;
    twipsRect.top = twips;
    setGeometryInternal(twipsRect);
}

void WindowlessControl::setWidth(float twips)
{
    TwipsRect twipsRect = m_twips;
    twipsRect.width = twips;
    setGeometryInternal(twipsRect);
}

void WindowlessControl::setHeight(float twips)
{
    TwipsRect twipsRect = m_twips;
    twipsRect.height = twips;
    setGeometryInternal(twipsRect);
}

void WindowlessControl::setGeometry(const TwipsRect &twips)
{
    setGeometryInternal(twips);
}

void WindowlessControl::setGeometryInternal(const TwipsRect &twips)
{
    m_twips = twips;
    const QRect pixels = twips.toPixels();
    if (pixels == m_pixels)
        return;
    const QRect old = m_pixels;
    m_pixels = pixels;
    if (m_surface && m_visible)
        m_surface->controlMoved(this, old);
}

void WindowlessControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_surface)
        m_surface->repaintArea(m_pixels);
}

void WindowlessControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    changed();
}

void WindowlessControl::changed()
{
    if (m_surface && m_visible)
        m_surface->repaintArea(m_pixels);
}
