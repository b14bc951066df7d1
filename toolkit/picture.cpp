#include "toolkit/picture.h"

#include <QHash>
#include <QImageReader>

#include <tuple>
#include <unordered_map>

struct Picture::Data
{
    quint64 serial = 0;
    QString path;
    bool decoded = false;
    QImage image;
};

namespace {

using ScaledKey = std::tuple<quint64, int, int>;

struct ScaledKeyHash
{
    size_t operator()(const ScaledKey &key) const
    {
        return qHashMulti(0, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
};

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

QHash<QString, Picture> &embeddedPictures()
{
    static QHash<QString, Picture> pictures;
    return pictures;
}

std::unordered_map<ScaledKey, QPixmap, ScaledKeyHash> &scaledPictures()
{
    static std::unordered_map<ScaledKey, QPixmap, ScaledKeyHash> pixmaps;
    return pixmaps;
}

QImage decode(const QString &path)
{
    QImageReader reader(path);
    const bool palettised = reader.format() == "gif";
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Cannot decode picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return image;
    }
    // A GIF has at most 256 colours, so a palette holds it exactly, alpha included, in a
    // quarter of the memory.
    if (palettised)
        return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return image;
}

} // namespace

Picture Picture::fromResource(const QString &path)
{
    auto &pictures = embeddedPictures();
    if (const auto found = pictures.constFind(path); found != pictures.cend())
        return *found;
    Picture picture;
    picture.m_data = std::make_shared<Data>();
    picture.m_data->serial = nextSerial();
    picture.m_data->path = path;
    pictures.insert(path, picture);
    return picture;
}

Picture Picture::fromImage(const QImage &image)
{
    Picture picture;
    if (image.isNull())
        return picture;
    picture.m_data = std::make_shared<Data>();
    picture.m_data->serial = nextSerial();
    picture.m_data->decoded = true;
    picture.m_data->image = image;
    return picture;
}

const QImage &Picture::image() const
{
    static const QImage none;
    if (!m_data)
        return none;
    if (!m_data->decoded) {
        m_data->image = decode(m_data->path);
        m_data->decoded = true;
    }
    return m_data->image;
}

QPixmap Picture::scaled(QSize devicePixels) const
{
    if (!m_data || devicePixels.isEmpty())
        return QPixmap();
    auto &pixmaps = scaledPictures();
    const ScaledKey key { m_data->serial, devicePixels.width(), devicePixels.height() };
    if (const auto found = pixmaps.find(key); found != pixmaps.end())
        return found->second;
    const QImage &source = image();
    if (source.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(
        source.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmaps.emplace(key, pixmap);
    return pixmap;
}
