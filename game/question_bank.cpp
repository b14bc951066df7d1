#include "game/question_bank.h"

#include "game/question_bank_content.h"
#include "toolkit/checked_index.h"
#include "toolkit/random_source.h"

#include <cmath>

void QuestionBank::fill()
{
    for (int slot = 1; slot <= filledSlots; ++slot) {
        const QuestionRow &row = questionRows[std::size_t(slot - 1)];
        m_questionText[std::size_t(slot)] = QString::fromUtf16(row.question);
        for (int column = 1; column <= 3; ++column)
            m_answerText[std::size_t(slot)][std::size_t(column)] =
                QString::fromUtf16(row.options[std::size_t(column - 1)]);
        m_correctAnswer[std::size_t(slot)] = row.right;
    }
}

void QuestionBank::draw(RandomSource &random)
{
    if (!m_questionText[checkedSlot(currentSlot())].isEmpty())
        return;

    // Once every question has been closed the loop below could never end; play goes on
    // with every question open again, as at the start.
    if (openSlots() == 0)
        fill();

    do {
        random.reseedFromClock();
        // In double, so that the largest value below 1 gives the last slot and never one past it.
        const double scaled = std::floor(double(random.next()) * filledSlots);
        m_currentQuestion = float(int(scaled) + 1);
    } while (m_questionText[checkedSlot(currentSlot())].isEmpty());
}

void QuestionBank::strike()
{
    m_questionText[checkedSlot(currentSlot())].clear();
}

QString QuestionBank::questionText(int slot) const
{
    return m_questionText[checkedSlot(slot)];
}

QString QuestionBank::answerText(int slot, int column) const
{
    const auto checkedColumn = std::size_t(checkedIndex(column, firstColumn, lastColumn, "AnswerText"));
    return m_answerText[checkedSlot(slot)][checkedColumn];
}

qint16 QuestionBank::correctAnswer(int slot) const
{
    return m_correctAnswer[checkedSlot(slot)];
}

int QuestionBank::currentSlot() const
{
    // Only the draw writes the number, and only whole numbers, so the conversion is exact.
    return int(m_currentQuestion);
}

int QuestionBank::openSlots() const
{
    int open = 0;
    for (int slot = 1; slot <= filledSlots; ++slot)
        open += m_questionText[std::size_t(slot)].isEmpty() ? 0 : 1;
    return open;
}

std::size_t QuestionBank::checkedSlot(int slot)
{
    return std::size_t(checkedIndex(slot, firstSlot, lastSlot, "the question slots"));
}
