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
    // draws until an open slot comes up. When every question has been struck, it first
    // opens them all again, so that play goes on.
    void draw(RandomSource &random);
    void strike();

    // Slot accessors check their slot number and end the program outside 0..150.
    QString questionText(int slot) const;
    QString answerText(int slot, int column) const;
    qint16 correctAnswer(int slot) const;

    // The question on show, 0 before the first draw.
    float currentQuestion() const { return m_currentQuestion; }
    int currentSlot() const;

    // Slots 1..103 whose question has not been struck.
    int openSlots() const;

private:
    static std::size_t checkedSlot(int slot);

    std::array<QString, lastSlot + 1> m_questionText;                          // QuestionText
    std::array<std::array<QString, lastColumn + 1>, lastSlot + 1> m_answerText; // AnswerText
    std::array<qint16, lastSlot + 1> m_correctAnswer {};                       // CorrectAnswer
    float m_currentQuestion = 0.0f;                                            // CurrentQuestion
};
