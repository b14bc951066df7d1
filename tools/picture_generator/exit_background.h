#pragma once

#include <QImage>

// Wavy bands in the colours of the rainbow behind the exit question.
QImage exitBackground();
