/*
 * Compresses a QImage into a JPEG file, with libjpeg writing through a stdio FILE. The image is
 * first converted to packed RGB, and then defaults and quality are set. The JFIF header and
 * sampling factors are overridden before compression starts, and rows are fed in one at a time.
 * Only a failure to open or close the file reaches *error.
 */
#include "jpeg_writer.h"

#include <QFile>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

bool writeJpeg(const QImage &image, const QString &path, int quality, QString *error)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        *error = QStringLiteral("%1: cannot open for writing").arg(path);
        return false;
    }
    // RGB888 rows hold three bytes per pixel in red, green, blue order, which matches
    // input_components 3 and JCS_RGB.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults needs the colour space set before it and resets the header and sampling
    // fields, so the overrides must come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 0;
    info.X_density = 1;
    info.Y_density = 1;
    // num_components comes from the defaults; a factor of 1 on every component means no chroma
    // subsampling.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        *error = QStringLiteral("%1: write failed").arg(path);
    return closed;
}
