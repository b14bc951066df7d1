#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JFIF 1.01 file with a 1:1 aspect and no unit, and with every
// component sampled at full resolution; Qt's own writer always gives dots per inch
// and subsampled colour.
bool writeJpeg(const QImage &image, const QString &path, int quality, QString *error);
