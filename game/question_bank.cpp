#include "game/question_bank.h"

// Filled in by the question bank's own work.
void QuestionBank::fill() { m_questionText[1] = QStringLiteral("?"); }
QString QuestionBank::questionText(int slot) const { return m_questionText[size_t(slot)]; }
