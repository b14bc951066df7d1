/*
 * Keeps the control's pixel rectangle in step with its twips. Once the control is on a surface, it
 * tells that surface which pixels to repaint when its place, visibility or enabled state changes.
 */
#include "toolkit/windowless_control.h"

#include "toolkit/surface.h"

#include <utility>

WindowlessControl::WindowlessControl(QString name, int index)
    : m_name(std::move(name))
    , m_index(index)
{
}

void WindowlessControl::twipsChanged()
{
    const QRect pixels = twips().toPixels();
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
    // This runs when hiding too, so the pixels the control leaves are drawn again without it.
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
