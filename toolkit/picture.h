#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

// A picture shared by every control that shows it. An embedded picture is decoded when
// first drawn and kept only as it is drawn: scaled once to each size that a control
// shows it at. The default-constructed picture is the empty one: a control that holds
// it draws nothing.
class Picture
{
public:
    Picture() = default;

    // Later calls for the same path share one picture.
    static Picture fromResource(const QString &path);
    static Picture fromImage(const QImage &image);

    bool isEmpty() const { return !m_data; }
    // The picture at its own size; reading it keeps it decoded from then on.
    const QImage &image() const;
    QSize size() const { return image().size(); }

    // The picture stretched to a size in device pixels, scaled once and kept.
    QPixmap scaled(QSize devicePixels) const;
    // Starts decoding and scaling the picture to that size on a worker thread, so that
    // the first paint finds it ready; scaled() waits for it if it is not. Needs no
    // application object, so decoding can start before one is built.
    void prepare(QSize devicePixels) const;
    // Waits until every picture being prepared is ready.
    static void finishPreparing();

    friend bool operator==(const Picture &a, const Picture &b) { return a.m_data == b.m_data; }

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};
