/*
 * Runs every event first on the real windows and then on the rules model, handing the model the
 * draws and reseeds the game made in between. The constructor routes each call of the fixture's
 * random source into m_calls. Each event method clears that list and the last verdict before
 * acting, and stores the model's verdict as broken().
 */
#include "support/modelled_game.h"

#include "support/screen_comparison.h"
#include "support/screen_oracle.h"

#include "exit_dialog/form3.h"

#include <QCoreApplication>

namespace {

// Takes the bank by value and fills that copy. It then reads slots 1 to GameRulesModel::questions,
// each with its three answers and its correct answer, so the model starts from the questions the
// bank holds after fill().
std::vector<GameRulesModel::Question> questionsOf(QuestionBank bank)
{
    bank.fill();
    std::vector<GameRulesModel::Question> questions;
    for (int slot = 1; slot <= GameRulesModel::questions; ++slot) {
        questions.push_back({ bank.questionText(slot),
                              { bank.answerText(slot, 1), bank.answerText(slot, 2), bank.answerText(slot, 3) },
                              bank.correctAnswer(slot) });
    }
    return questions;
}

} // namespace

ModelledGame::ModelledGame(GameFixture &game)
    : m_game(game)
    , m_model(questionsOf(QuestionBank()))
{
    // With both tick handlers cleared, the timers do anything only through tickTimer1 and
    // tickTimer2.
    m_game.form->Timer1.onTimer = nullptr;
    m_game.form->Timer2.onTimer = nullptr;
    m_game.random.onCall = [this](const ScriptedRandomSource::Call &call) {
        m_calls.push_back({ call.reseed, call.value });
    };
}

ModelledGame::~ModelledGame()
{
    // The hook captures this, so it is dropped before the object goes.
    m_game.random.onCall = nullptr;
}

void ModelledGame::startEvent()
{
    m_calls.clear();
    m_broken.clear();
}

GameRulesModel::Reach ModelledGame::clickAt(QPoint pixel)
{
    startEvent();
    // Asked before the click, so it reports what the pixel reaches in the state the click starts
    // from.
    const GameRulesModel::Reach reach = m_model.reach(pixel);
    m_game.clickAt(pixel);
    m_broken = m_model.click(pixel, m_calls);
    return reach;
}

void ModelledGame::tickTimer1()
{
    startEvent();
    m_game.form->Timer1_Timer();
    m_broken = m_model.tickTimer1(m_calls);
}

void ModelledGame::tickTimer2()
{
    startEvent();
    m_game.form->Timer2_Timer();
    m_broken = m_model.tickTimer2(m_calls);
}

void ModelledGame::clickInExitDialog(QPoint pixel)
{
    startEvent();
    // With no dialog open, the model still takes the click.
    if (Form3 *dialog = m_game.form->exitDialog().get())
        clickWindowAt(dialog, pixel);
    m_model.exitDialogClick(pixel);
    // Any draw or reseed while the exit dialog handles an event is against the rules.
    if (!m_calls.empty())
        m_broken = QStringLiteral("the exit dialog made %1 random calls").arg(m_calls.size());
}

void ModelledGame::closeExitDialogByItsBox()
{
    startEvent();
    if (Form3 *dialog = m_game.form->exitDialog().get())
        dialog->close();
    m_model.exitDialogCloseBox();
    if (!m_calls.empty())
        m_broken = QStringLiteral("the exit dialog made %1 random calls").arg(m_calls.size());
}

QStringList ModelledGame::screenDifferences(bool againstDesign, const QString &what)
{
    using namespace ScreenComparison;
    // A move repaints from a queued call, which asks for a paint of its own.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QStringList found;
    // One repaint serves both checks: against the flushed picture it must match exactly, and
    // against the design within designTolerance.
    const auto look = [&](QWidget *window, const QString &name, const auto &compose) {
        const QImage repaint = repainted(window);
        if (QString d = difference(repaint, flushed(window), 0, QStringLiteral("%1, %2 as flushed").arg(what, name));
            !d.isEmpty())
            found << d;
        if (!againstDesign)
            return;
        if (QString d = difference(compose(), repaint, designTolerance,
                                   QStringLiteral("%1, %2 against its design").arg(what, name));
            !d.isEmpty())
            found << d;
    };
    Form1 &form = *m_game.form;
    look(&form, QStringLiteral("main window"), [&] { return ScreenOracle::mainWindow(m_model, form); });
    Form3 *dialog = form.exitDialog().get();
    if (dialog && dialog->isVisible())
        look(dialog, QStringLiteral("exit dialog"), [&] { return ScreenOracle::exitDialog(*dialog); });
    return found;
}
