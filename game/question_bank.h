#pragma once

#include <QString>

#include <array>

class RandomSource;

// The game's 103 questions, each with three options and the number of its right one.
// Slots 0 and 104..150 stay empty; a question is struck by emptying its text, and the
// draw passes over empty slots only by looking at their text.
class QuestionBank
{
public:
    static constexpr int firstSlot = 0;
    static constexpr int lastSlot = 150;
    static constexpr int filledSlots = 103;
    static constexpr int firstColumn = 0;
    static constexpr int lastColumn = 4;

    void fill();
    // Keeps the question on show while its slot still holds text; otherwise reseeds and
    // draws until an open slot comes up.
    void draw(RandomSource &random);
    void strike();

    // Slot accessors check their slot number and end the program outside 0..150.
    QString questionText(int slot) const;
    QString answerText(int slot, int column) const;
    qint16 correctAnswer(int slot) const;

    // The question on show, 0 before the first draw.
    float currentQuestion() const { return m_currentQuestion; }
    int currentSlot() const;

private:
    std::array<QString, lastSlot + 1> m_questionText;
    std::array<std::array<QString, lastColumn + 1>, lastSlot + 1> m_answerText;
    std::array<qint16, lastSlot + 1> m_correctAnswer {};
    float m_currentQuestion = 0.0f;
};
