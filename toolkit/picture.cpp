#include "toolkit/picture.h"

#include <QHash>
#include <QImageReader>

#include <tuple>
#include <unordered_map>

namespace {

using ScaledKey = std::tuple<qint64, int, int>;

struct ScaledKeyHash
{
    size_t operator()(const ScaledKey &key) const
    {
        return qHashMulti(0, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
};

QHash<QString, Picture> &decodedPictures()
{
    static QHash<QString, Picture> pictures;
    return pictures;
}

std::unordered_map<ScaledKey, QPixmap, ScaledKeyHash> &scaledPictures()
{
    static std::unordered_map<ScaledKey, QPixmap, ScaledKeyHash> pixmaps;
    return pixmaps;
}

} // namespace

Picture Picture::fromResource(const QString &path)
{
    auto &pictures = decodedPictures();
    if (const auto found = pictures.constFind(path); found != pictures.cend())
        return *found;

    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Cannot decode picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return Picture();
    }
    const Picture picture = fromImage(image);
    pictures.insert(path, picture);
    return picture;
}

Picture Picture::fromImage(const QImage &image)
{
    Picture picture;
    if (!image.isNull())
        picture.m_image = std::make_shared<const QImage>(image);
    return picture;
}

const QImage &Picture::image() const
{
    static const QImage none;
    return m_image ? *m_image : none;
}

QPixmap Picture::scaled(QSize devicePixels) const
{
    if (!m_image || devicePixels.isEmpty())
        return QPixmap();
    auto &pixmaps = scaledPictures();
    const ScaledKey key { m_image->cacheKey(), devicePixels.width(), devicePixels.height() };
    if (const auto found = pixmaps.find(key); found != pixmaps.end())
        return found->second;
    const QImage stretched = m_image->scaled(devicePixels, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(stretched);
    pixmaps.emplace(key, pixmap);
    return pixmap;
}
