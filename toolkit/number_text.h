#pragma once

#include <QString>

// Numbers as the game's labels show them.

// The plain form: the decimal digits alone ("7", "-7").
inline QString plainNumberText(int value)
{
    return QString::number(value);
}

// The signed form: one blank stands where a minus sign would, so a number that is not
// negative gets a leading blank (" 57"). Whole numbers show without a decimal point.
inline QString signedNumberText(double value)
{
    const QString digits = QString::number(value, 'g', 7);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}
