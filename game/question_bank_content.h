#pragma once

#include <QtGlobal>

#include <array>

// One row of the bank as the fill copies it: the question, options 1 to 3 and the
// number (1 to 3) of the right option. Texts are UTF-16 and stand exactly as written.
struct QuestionRow
{
    const char16_t *question;
    std::array<const char16_t *, 3> options;
    qint16 right;
};

// Row i is slot i + 1.
extern const std::array<QuestionRow, 103> questionRows;
