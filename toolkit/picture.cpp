#include "toolkit/picture.h"

#include "toolkit/gif_decoder.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <future>
#include <iterator>
#include <memory>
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

constexpr qint64 largePictureBytes = 1 << 20;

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

// Decoding a picture takes buffers of megabytes for a moment. glibc raises its mmap
// threshold each time such a buffer is freed, after which the next ones come from the
// heap and stay in the process long after they are freed; a fixed threshold gives them
// back at once, so memory does not grow with every new background.
void giveLargeBuffersBackWhenFreed()
{
#ifdef __GLIBC__
    static const bool once = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    Q_UNUSED(once);
#endif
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

// Two threads decode ahead, the board and its overlay side by side. While the window is
// being made the main thread needs a core of its own; on a small machine more decoding
// threads would only take its time and make the first frame later.
QThreadPool &decodingThreads()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

// Pictures being decoded and scaled on a worker thread, not yet asked for.
std::unordered_map<ScaledKey, std::shared_future<QImage>, ScaledKeyHash> &preparedPictures()
{
    static std::unordered_map<ScaledKey, std::shared_future<QImage>, ScaledKeyHash> images;
    return images;
}

// A picture file's bytes. An embedded one stored as it is, as pictures are, is read in
// place: a copy would only be more fresh memory to fault in.
QByteArray fileBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decode(const QString &path)
{
    if (QImage gif = GifDecoder::decode(fileBytes(path)); !gif.isNull())
        return gif;
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Cannot decode picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return image;
    }
    // The form the raster engine scales and blends fastest; a GIF decodes to ARGB32,
    // so this only multiplies the alpha in, in place.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage scaledImage(const QImage &source, QSize devicePixels)
{
    if (source.isNull() || source.size() == devicePixels)
        return source;
    return source.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A GIF shown smaller than its own size is scaled while it is decoded, and never held
// whole; anything else is decoded whole and scaled by Qt.
QImage decodeAt(const QString &path, QSize devicePixels)
{
    if (QImage gif = GifDecoder::decodeScaled(fileBytes(path), devicePixels); !gif.isNull())
        return gif;
    return scaledImage(decode(path), devicePixels);
}

} // namespace

Picture Picture::fromResource(const QString &path)
{
    giveLargeBuffersBackWhenFreed();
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
    QImage scaled;
    auto &prepared = preparedPictures();
    if (const auto found = prepared.find(key); found != prepared.end()) {
        scaled = found->second.get();
        prepared.erase(found);
    } else {
        // Only the scaled picture is kept: the decoded one is dropped, and decoded again
        // in the rare case that the picture is wanted at another size.
        scaled = m_data->decoded ? scaledImage(m_data->image, devicePixels) : decodeAt(m_data->path, devicePixels);
    }
    if (scaled.isNull())
        return QPixmap();
    // A large picture prepared at another size is one decoded ahead for a device pixel
    // ratio the screen turned out not to have: no control will ask for it.
    for (auto it = prepared.begin(); it != prepared.end();) {
        const bool large = qint64(std::get<1>(it->first)) * std::get<2>(it->first) * 4 >= largePictureBytes;
        it = std::get<0>(it->first) == m_data->serial && large ? prepared.erase(it) : std::next(it);
    }
    // A large picture that no control shows any more, such as the board after the first
    // confirm, is dropped; small ones stay, as the roaming picture's looks come back often.
    for (auto it = pixmaps.begin(); it != pixmaps.end();) {
        const QPixmap &kept = it->second;
        const bool large = qint64(kept.width()) * kept.height() * 4 >= largePictureBytes;
        it = large && kept.isDetached() ? pixmaps.erase(it) : std::next(it);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(scaled));
    pixmaps.emplace(key, pixmap);
    return pixmap;
}

void Picture::prepare(QSize devicePixels) const
{
    if (!m_data || m_data->decoded || devicePixels.isEmpty())
        return;
    const ScaledKey key { m_data->serial, devicePixels.width(), devicePixels.height() };
    auto &prepared = preparedPictures();
    if (scaledPictures().count(key) || prepared.count(key))
        return;
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [path = m_data->path, devicePixels] { return decodeAt(path, devicePixels); });
    prepared.emplace(key, task->get_future().share());
    // The largest pictures take longest, so they start first.
    const int priority = int(qMin<qint64>(qint64(devicePixels.width()) * devicePixels.height() / 1024, 1 << 20));
    decodingThreads().start([task] { (*task)(); }, priority);
}

void Picture::finishPreparing()
{
    decodingThreads().waitForDone();
}
