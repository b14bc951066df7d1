#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

// A decoded picture, shared by every control that shows it. The default-constructed
// picture is the empty one: a control that holds it draws nothing.
class Picture
{
public:
    Picture() = default;

    // Decodes an embedded picture once; later calls for the same path share it.
    static Picture fromResource(const QString &path);
    static Picture fromImage(const QImage &image);

    bool isEmpty() const { return !m_image; }
    QSize size() const { return m_image ? m_image->size() : QSize(); }
    const QImage &image() const;

    // The picture stretched to a size in device pixels, scaled once and kept.
    QPixmap scaled(QSize devicePixels) const;

    friend bool operator==(const Picture &a, const Picture &b) { return a.m_image == b.m_image; }

private:
    std::shared_ptr<const QImage> m_image;
};
