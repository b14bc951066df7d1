#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

// A picture shared by every control that shows it. An embedded picture is decoded when
// first drawn or read, and kept with a palette rather than as full colour, since the
// game's pictures have at most 256 colours. The default-constructed picture is the
// empty one: a control that holds it draws nothing.
class Picture
{
public:
    Picture() = default;

    // Later calls for the same path share one picture.
    static Picture fromResource(const QString &path);
    static Picture fromImage(const QImage &image);

    bool isEmpty() const { return !m_data; }
    const QImage &image() const;
    QSize size() const { return image().size(); }

    // The picture stretched to a size in device pixels, scaled once and kept.
    QPixmap scaled(QSize devicePixels) const;

    friend bool operator==(const Picture &a, const Picture &b) { return a.m_data == b.m_data; }

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};
