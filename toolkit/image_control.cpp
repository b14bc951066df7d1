#include "toolkit/image_control.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <utility>

ImageControl::ImageControl(QString name, int index, Picture picture, bool visible)
    : WindowlessControl(std::move(name), index)
    , m_picture(std::move(picture))
{
    setVisible(visible);
}

void ImageControl::setPicture(const Picture &picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_shown = QPixmap();
    changed();
}

// Pictures shown at start-up decode while the window is still being made and mapped.
void ImageControl::prepareToPaint() const
{
    if (!isVisible() || m_picture.isEmpty() || pixelRect().isEmpty())
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    m_picture.prepare(QSize(qRound(pixelRect().width() * ratio), qRound(pixelRect().height() * ratio)));
}

void ImageControl::paint(QPainter &painter) const
{
    if (m_picture.isEmpty() || pixelRect().isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize device(qRound(pixelRect().width() * ratio), qRound(pixelRect().height() * ratio));
    if (m_shown.size() != device) {
        m_shown = m_picture.scaled(device);
        m_shown.setDevicePixelRatio(ratio);
    }
    // A disabled image is drawn faded, so the players see whose token may not be clicked.
    const qreal opacity = painter.opacity();
    if (!isEnabled())
        painter.setOpacity(opacity * 0.55);
    painter.drawPixmap(pixelRect().topLeft(), m_shown);
    painter.setOpacity(opacity);
}
