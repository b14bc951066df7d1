#pragma once

#include "toolkit/twips.h"

// Left, Top, Width and Height in twips, read back exactly as set. Each change goes
// through twipsChanged(), which places the control on the screen.
class TwipsGeometry
{
public:
    float left() const { return m_twips.left; }
    float top() const { return m_twips.top; }
    float width() const { return m_twips.width; }
    float height() const { return m_twips.height; }
    const TwipsRect &twips() const { return m_twips; }

    void setLeft(float twips) { setTwips({ twips, m_twips.top, m_twips.width, m_twips.height }); }
    void setTop(float twips) { setTwips({ m_twips.left, twips, m_twips.width, m_twips.height }); }
    void setWidth(float twips) { setTwips({ m_twips.left, m_twips.top, twips, m_twips.height }); }
    void setHeight(float twips) { setTwips({ m_twips.left, m_twips.top, m_twips.width, twips }); }
    void setTwips(const TwipsRect &twips)
    {
        m_twips = twips;
        twipsChanged();
    }

protected:
    explicit TwipsGeometry(const TwipsRect &twips = {})
        : m_twips(twips)
    {
    }
    ~TwipsGeometry() = default;

    virtual void twipsChanged() = 0;

private:
    TwipsRect m_twips;
};
