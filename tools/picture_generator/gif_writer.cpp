/*
 * Writes an IndexedPicture as a single-frame GIF through giflib's encoder, in the order the format
 * needs: open, screen descriptor with the 256-entry global colour map, graphics control extension,
 * image descriptor, the rows one at a time, then close. A failing step leaves "path: step failed:
 * giflib message" in *error and returns false. Once the file is open, the handle is closed before
 * returning.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <QFile>

#include <memory>

bool writeGif(const IndexedPicture &picture, const QString &path, QString *error)
{
    const auto fail = [&](const char *step, int code) {
        *error = QStringLiteral("%1: %2 failed: %3").arg(path, QLatin1String(step), QLatin1String(GifErrorString(code)));
        return false;
    };

    int code = 0;
    // Passing false as the existence test lets an existing file be overwritten.
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &code);
    if (!gif)
        return fail("open", code);
    // Without this call giflib writes a GIF87a signature even though the file has an extension.
    EGifSetGifVersion(gif, true);

    // All 256 palette entries are copied, and their alpha is dropped because a GIF colour map
    // holds only red, green and blue.
    std::array<GifColorType, 256> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {GifByteType(qRed(picture.palette[i])), GifByteType(qGreen(picture.palette[i])),
                      GifByteType(qBlue(picture.palette[i]))};
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(GifMakeMapObject(256, entries.data()), GifFreeMapObject);
    map->SortFlag = false;

    // The code is read from gif->Error before EGifCloseFile frees the handle, and the close result
    // is ignored, so the error reported is the one from the failing step.
    const auto closeWithError = [&](const char *step) {
        const int lastError = gif->Error;
        EGifCloseFile(gif, nullptr);
        return fail(step, lastError);
    };

    // 8 bits of colour resolution and background entry 0.
    if (EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()) == GIF_ERROR)
        return closeWithError("screen descriptor");

    // Zero delay and unspecified disposal suit a single still frame; entry 255 becomes transparent
    // wherever the image uses it.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = IndexedPicture::transparentIndex;
    GifByteType extension[4];
    const auto extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_ERROR)
        return closeWithError("graphic control extension");

    // The image is not interlaced and has no local map, so the global map applies.
    if (EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_ERROR)
        return closeWithError("image descriptor");
    // Indices are copied out row by row because IndexedPicture stores them row-major in one
    // vector.
    std::vector<GifPixelType> line(std::size_t(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            line[std::size_t(x)] = picture.indexAt(x, y);
        if (EGifPutLine(gif, line.data(), picture.width) == GIF_ERROR)
            return closeWithError("image data");
    }
    if (EGifCloseFile(gif, &code) == GIF_ERROR)
        return fail("close", code);
    // giflib creates the file readable by its owner alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}
