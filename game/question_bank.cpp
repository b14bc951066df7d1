#include "game/question_bank.h"

// Filled in by the question bank's own work.
void QuestionBank::fill() {}
