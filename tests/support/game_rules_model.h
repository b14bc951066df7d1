#pragma once

#include "support/shown_control.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

// A model of the game's rules, written from the rules and kept apart from the windows'
// code: it holds the board's design (places, sizes, front-to-back order), tells which
// control a click reaches and what that click does, follows the timers' ticks and the
// random draws, and holds what every control should show after each event.
//
// Random values come from outside: the test hands each rule the calls (reseeds and
// draws, with their values) that the game made while it ran the event, and the rule
// checks that they are the calls it asks for and takes its values from them.
class GameRulesModel
{
public:
    static constexpr int questions = 103;
    static constexpr int lastStep = 19;

    struct Question
    {
        QString text;
        std::array<QString, 3> options;
        int right = 0; // 1 to 3
    };

    // A call the game made to its random source.
    struct RandomCall
    {
        bool reseed;
        float value; // a draw's value
    };

    // What a click reaches and which rule it runs.
    enum class Rule { None, Token1, Token2, Catch, Option, Confirm, Close, ExitIcon };
    struct Reach
    {
        QString control; // the design name of the control that takes the click, or "form1"
        Rule rule = Rule::None;
        int option = 0; // 1 to 3 for Rule::Option
    };

    // Everything the rules say about the windows at one moment.
    struct State
    {
        // Players 0 and 1 (player 1 and player 2 of the game).
        std::array<bool, 2> tokenEnabled { true, true };
        std::array<int, 2> right { 0, 0 };
        std::array<int, 2> wrong { 0, 0 };
        std::array<bool, 2> winnerShown { false, false };
        int colourHolder = -1;  // the player whose colour it holds; -1: its design colour
        int panelColour = -1;   // -1: the platform's default
        int turnIndicator = -1; // the player whose token it shows; -1: empty

        bool timer1 = false;
        bool timer2 = true;
        bool roamingShown = false;
        int roamingLeft = 12240;
        int roamingTop = 840;
        int look = 0;

        bool panelShown = false;
        bool optionsEnabled = true;
        int chosen = 0; // the option shown as chosen, 0: none
        QString verdict = QStringLiteral("Label4");
        bool rightMark = true; // visible in the design; the panel hides them at first
        bool wrongMark = true;
        bool caughtShown = true;
        int caughtLook = -1; // -1: the design's picture
        std::array<bool, 3> pointer { false, false, false };
        bool confirmEnabled = true;
        bool closeEnabled = false;

        int slot = 0; // CurrentQuestion
        std::array<bool, questions + 1> struck {}; // slots 1..103
        QString number;
        QString questionText = QStringLiteral("Label2");
        std::array<QString, 3> optionText { QStringLiteral("Option1"), QStringLiteral("Option1"),
                                            QStringLiteral("Option1") };
        int background = 0; // 0: the board picture of the design; 1 or 2: a stored one

        bool dialogLoaded = false;
        bool dialogShown = false;
    };

    explicit GameRulesModel(std::vector<Question> bank);

    const State &state() const { return m_state; }
    const Question &question(int slot) const { return m_bank.at(std::size_t(slot - 1)); }

    // Which control a click at a pixel of the main window's client area reaches.
    Reach reach(QPoint pixel) const;

    // The events. Each returns what went against the rules in the random calls, or an
    // empty text.
    QString click(QPoint pixel, const std::vector<RandomCall> &calls);
    QString tickTimer1(const std::vector<RandomCall> &calls);
    QString tickTimer2(const std::vector<RandomCall> &calls);
    void exitDialogNo();
    void exitDialogCloseBox();
    // A click at a pixel of the exit dialog's client area: "Не" or nothing. It must not
    // be on "Да", which ends the program.
    void exitDialogClick(QPoint pixel);

    // Designs: the start places of the tokens and the step marks, in twips.
    static QPoint tokenStart(int player);
    static QSize tokenSize(int player);
    static QPoint stepPlace(int player, int step);
    // Where a player's token stands now, in twips.
    QPoint tokenPlace(int player) const;
    // The open panel's rectangle, in pixels of the main window.
    static QRect panelPixels();
    // A panel control's rectangle in pixels of the main window: "Option1" 1 to 3,
    // "Command1", "Command3".
    static QRect panelChildPixels(const QString &name, int index = 0);
    // The same rectangle in twips of the panel.
    static TwipsRect panelChildTwips(const QString &name, int index = 0);

    // The windowless controls as the rules say they show now, front first: the main
    // window's and the question panel's. The exit dialog shows its design at every load.
    std::vector<ShownControl> boardControls() const;
    std::vector<ShownControl> panelControls() const;
    static std::vector<ShownControl> dialogControls();

private:
    class Calls;

    Reach reachInPanel(QPoint pixel) const;
    Reach reachOnBoard(QPoint pixel) const;

    void tokenClick(int player);
    QString catchRoaming(Calls &calls);
    QString draw(Calls &calls);
    void optionClick(int option);
    QString confirm(Calls &calls);
    void close();

    std::vector<Question> m_bank;
    State m_state;
};
