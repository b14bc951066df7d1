#pragma once

#include "support/game_fixture.h"
#include "support/game_rules_model.h"

#include <QStringList>

#include <vector>

// The real windows and the model of the rules, driven side by side: each event runs on
// the windows, then the model takes it with the random calls that the game made
// meanwhile. The timers tick only when told to, so a game depends on its script alone.
class ModelledGame
{
public:
    explicit ModelledGame(GameFixture &game);
    ~ModelledGame();
    ModelledGame(const ModelledGame &) = delete;
    ModelledGame &operator=(const ModelledGame &) = delete;

    // A click at a pixel of the main window's client area; returns what the model says
    // it reaches.
    GameRulesModel::Reach clickAt(QPoint pixel);
    void tickTimer1();
    void tickTimer2();
    // A click at a pixel of the exit dialog's client area, never on "Да".
    void clickInExitDialog(QPoint pixel);
    void closeExitDialogByItsBox();

    // What went against the rules in the random calls of the last event, or an empty text.
    const QString &broken() const { return m_broken; }
    const GameRulesModel &model() const { return m_model; }

    // What the screen shows that it should not, once the repaints that the events asked
    // for have landed: the main window and the shown exit dialog as flushed against a
    // repaint, and, with `againstDesign`, the repaint against
    // the picture composed from the model. Each entry names what was seen and where the
    // pictures of it were saved.
    QStringList screenDifferences(bool againstDesign, const QString &what);

    // The game scales its pictures with a filter of its own, the oracle with Qt's: they
    // differ by up to 3 levels of a colour channel at the pixels of a picture's edges and
    // details. Everything else is drawn by the same painter and matches exactly.
    static constexpr int designTolerance = 4;

private:
    void startEvent();

    GameFixture &m_game;
    GameRulesModel m_model;
    std::vector<GameRulesModel::RandomCall> m_calls;
    QString m_broken;
};
