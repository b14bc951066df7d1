/*
 * Replays the game's rules on a State. Each event finds what it reaches, changes the state as the
 * rules say, and checks the random calls the game made against the calls the rule needs. Calls
 * walks one event's list in order. click, tickTimer1 and tickTimer2 each build one, pass it to the
 * rules that draw, and end with allTaken so that a surplus call is reported too. A question round
 * runs tokenClick, catchRoaming with its question draw, optionClick, confirm and close; the exit
 * dialog has its own three events.
 */
#include "support/game_rules_model.h"

#include "toolkit/twips.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The whole-number part of range x r.
int wholePart(int range, float r)
{
    // Widened to double before multiplying. With r in [0, 1) the result is 0 to range - 1; for
    // example, range 103 and r 0.5 give 51.
    return int(std::floor(double(range) * double(r)));
}

QString valueText(float value)
{
    // Nine significant digits are enough to tell any two floats apart in the report.
    return QString::number(double(value), 'g', 9);
}

} // namespace

// The calls of one event, taken in order.
class GameRulesModel::Calls
{
public:
    explicit Calls(const std::vector<RandomCall> &calls)
        : m_calls(calls)
    {
    }

    // The next call must be a reseed.
    QString reseed()
    {
        // Numbers in the messages are 1-based positions in the list.
        if (m_next >= m_calls.size() || !m_calls[m_next].reseed)
            return QStringLiteral("call %1 should be a reseed").arg(m_next + 1);
        ++m_next;
        return {};
    }

    // The next call must be a draw; its value, in [0, 1).
    std::optional<float> draw(QString &broken)
    {
        if (m_next >= m_calls.size() || m_calls[m_next].reseed) {
            broken = QStringLiteral("call %1 should be a draw").arg(m_next + 1);
            return std::nullopt;
        }
        // The call is counted before the range check, so a value out of range still uses up its
        // place.
        const float value = m_calls[m_next++].value;
        // Written as a negated test so that NaN is rejected too.
        if (!(value >= 0.0f && value < 1.0f)) {
            broken = QStringLiteral("the random source gave %1").arg(valueText(value));
            return std::nullopt;
        }
        return value;
    }

    QString allTaken() const
    {
        if (m_next == m_calls.size())
            return {};
        // Only an exact match is silent. The first number is how many calls the game made; the
        // second is how many the rules took.
        return QStringLiteral("%1 random calls made, %2 asked for").arg(m_calls.size()).arg(m_next);
    }

private:
    // A reference to the event's list, so a Calls must not outlive that vector; each event builds
    // its own on the stack.
    const std::vector<RandomCall> &m_calls;
    std::size_t m_next = 0;
};

GameRulesModel::GameRulesModel(std::vector<Question> bank)
    : m_bank(std::move(bank))
{
    // question(slot) maps slots 1..103 to bank entries 0..102, so the bank needs exactly one entry
    // per slot.
    Q_ASSERT(m_bank.size() == questions);
}

GameRulesModel::Reach GameRulesModel::reach(QPoint pixel) const
{
    // While shown, the panel covers the board beneath it; a pixel outside the panel still goes to
    // the board.
    if (m_state.panelShown && panelPixels().contains(pixel))
        return reachInPanel(pixel);
    return reachOnBoard(pixel);
}

// The panel's child windows lie above its windowless controls, front first; disabled
// ones take no clicks, and nothing else on the panel has a handler.
GameRulesModel::Reach GameRulesModel::reachInPanel(QPoint pixel) const
{
    const State &s = m_state;
    const std::pair<QString, int> children[] = { { QStringLiteral("Command3"), 0 }, { QStringLiteral("Command1"), 0 },
                                                 { QStringLiteral("Option1"), 3 }, { QStringLiteral("Option1"), 2 },
                                                 { QStringLiteral("Option1"), 1 } };
    // The first child whose rectangle holds the pixel decides. A disabled child still takes the
    // click, with Rule::None.
    for (const auto &[name, index] : children) {
        if (!panelChildPixels(name, index).contains(pixel))
            continue;
        // Option buttons are named with their index, such as "Option1(2)"; commands carry index 0
        // and keep their plain name.
        const QString control = index ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
        if (name == u"Command3")
            return { control, s.closeEnabled ? Rule::Close : Rule::None };
        if (name == u"Command1")
            return { control, s.confirmEnabled ? Rule::Confirm : Rule::None };
        return { control, s.optionsEnabled ? Rule::Option : Rule::None, index };
    }
    return { QStringLiteral("Frame1") };
}

GameRulesModel::Reach GameRulesModel::reachOnBoard(QPoint pixel) const
{
    const State &s = m_state;
    // Front first; shapes take no clicks and a hidden control is passed over. A disabled
    // token takes the click and does nothing with it.
    for (const ShownControl &control : boardControls()) {
        if (!control.shown || !control.takesClicks() || !control.twips.toPixels().contains(pixel))
            continue;
        // Only enabled tokens, the roaming picture and the exit icon have rules. Any other control
        // reached, such as a step mark or a label, swallows the click.
        Rule rule = Rule::None;
        if (control.name == u"Image8" && s.tokenEnabled[0])
            rule = Rule::Token1;
        else if (control.name == u"Image9" && s.tokenEnabled[1])
            rule = Rule::Token2;
        else if (control.name == u"Image2")
            rule = Rule::Catch;
        else if (control.name == u"Image15")
            rule = Rule::ExitIcon;
        return { control.name, rule };
    }
    // "form1" names the window itself when no control takes the pixel.
    return { QStringLiteral("form1") };
}

QString GameRulesModel::click(QPoint pixel, const std::vector<RandomCall> &randomCalls)
{
    Calls calls(randomCalls);
    const Reach reached = reach(pixel);
    QString broken;
    // Rules that draw report the first bad call. For every other rule, any random call the game
    // made fails allTaken.
    switch (reached.rule) {
    case Rule::None: break;
    case Rule::Token1: tokenClick(0); break;
    case Rule::Token2: tokenClick(1); break;
    case Rule::Catch: broken = catchRoaming(calls); break;
    case Rule::Option: optionClick(reached.option); break;
    case Rule::Confirm: broken = confirm(calls); break;
    case Rule::Close: close(); break;
    case Rule::ExitIcon:
        // Opening the exit dialog uses no random calls.
        m_state.dialogLoaded = true;
        m_state.dialogShown = true;
        break;
    }
    return broken.isEmpty() ? calls.allTaken() : broken;
}

void GameRulesModel::tokenClick(int player)
{
    State &s = m_state;
    // The clicked player takes the turn: the indicator, the panel's circle and the panel colour
    // take its index. The other token is disabled, the roaming picture appears, and timer1 starts
    // moving it.
    s.turnIndicator = player;
    s.colourHolder = player;
    s.panelColour = player;
    s.timer1 = true;
    s.tokenEnabled[std::size_t(1 - player)] = false;
    s.roamingShown = true;
}

QString GameRulesModel::tickTimer1(const std::vector<RandomCall> &randomCalls)
{
    Calls calls(randomCalls);
    QString broken;
    // The picture roams over the size of the roaming area less its own size, from the
    // client area's corner: 18375 - 1260 across, 3855 - 1530 down.
    const std::optional<float> r1 = calls.draw(broken);
    if (!r1)
        return broken;
    // Top is drawn before left. For example, r1 0.5 gives roamingTop floor(2325 x 0.5) = 1162, and
    // r2 0.25 gives roamingLeft floor(17115 x 0.25) = 4278.
    m_state.roamingTop = wholePart(3855 - 1530, *r1);
    const std::optional<float> r2 = calls.draw(broken);
    if (!r2)
        return broken;
    m_state.roamingLeft = wholePart(18375 - 1260, *r2);
    return calls.allTaken();
}

QString GameRulesModel::tickTimer2(const std::vector<RandomCall> &randomCalls)
{
    Calls calls(randomCalls);
    QString broken;
    const std::optional<float> r = calls.draw(broken);
    if (!r)
        return broken;
    // Four looks; for example, r 0.6 gives floor(2.4) = 2.
    m_state.look = wholePart(4, *r);
    return calls.allTaken();
}

QString GameRulesModel::catchRoaming(Calls &calls)
{
    State &s = m_state;
    // Timers, marks, options and the panel change before the draw, so a broken draw leaves these
    // changes made but the question fields untouched.
    s.timer2 = false;
    s.caughtShown = true;
    s.caughtLook = s.look;
    s.timer1 = false;
    s.optionsEnabled = true;
    s.rightMark = false;
    s.wrongMark = false;
    s.panelShown = true;
    if (const QString broken = draw(calls); !broken.isEmpty())
        return broken;
    const Question &q = question(s.slot);
    // Shown with a leading space, so slot 52 gives " 52".
    s.number = QLatin1Char(' ') + QString::number(s.slot);
    s.questionText = q.text;
    s.optionText = q.options;
    s.confirmEnabled = true;
    s.chosen = 0;
    // The verdict starts as "ne", so confirming without choosing an option counts as a wrong
    // answer.
    s.verdict = QStringLiteral("ne");
    return {};
}

// The question on show stays while it is open; otherwise each try reseeds from the
// clock and names slot floor(103 r) + 1, until an open one comes up. Once all 103 are
// closed, this game opens them all again first, so that play goes on.
QString GameRulesModel::draw(Calls &calls)
{
    State &s = m_state;
    auto open = [&s](int slot) { return slot >= 1 && slot <= questions && !s.struck[std::size_t(slot)]; };
    if (open(s.slot))
        return {};
    bool anyOpen = false;
    for (int slot = 1; slot <= questions; ++slot)
        anyOpen = anyOpen || open(slot);
    if (!anyOpen)
        s.struck.fill(false);
    // Each try takes a reseed and then a draw; r 0.5 names slot 52, and a struck slot means
    // another try. The loop ends only on an open slot or a broken call.
    for (int tries = 1;; ++tries) {
        if (QString broken = calls.reseed(); !broken.isEmpty())
            return QStringLiteral("question draw, try %1: %2").arg(tries).arg(broken);
        QString broken;
        const std::optional<float> r = calls.draw(broken);
        if (!r)
            return QStringLiteral("question draw, try %1: %2").arg(tries).arg(broken);
        const int slot = wholePart(questions, *r) + 1;
        if (open(slot)) {
            s.slot = slot;
            return {};
        }
    }
}

void GameRulesModel::optionClick(int option)
{
    m_state.chosen = option;
    // Choosing again replaces the verdict, so only the last choice counts.
    m_state.verdict = option == question(m_state.slot).right ? QStringLiteral("da") : QStringLiteral("ne");
}

QString GameRulesModel::confirm(Calls &calls)
{
    State &s = m_state;
    if (s.verdict == u"da")
        s.rightMark = true;
    else
        s.wrongMark = true;
    s.optionsEnabled = false;
    // Right answers run 1 to 3, so this sets pointer 0 to 2, marking the right option whatever was
    // chosen.
    s.pointer[std::size_t(question(s.slot).right - 1)] = true;
    if (QString broken = calls.reseed(); !broken.isEmpty())
        return QStringLiteral("background draw: %1").arg(broken);
    QString broken;
    const std::optional<float> r = calls.draw(broken);
    if (!r)
        return QStringLiteral("background draw: %1").arg(broken);
    // floor(2r) + 1 gives background 1 for r below 0.5 and 2 from 0.5 up; for example, r 0.7 gives
    // floor(1.4) + 1 = 2.
    s.background = int(std::floor(*r + *r)) + 1;
    // Reached only after a complete background draw, so a broken draw leaves Close disabled and
    // Confirm enabled.
    s.closeEnabled = true;
    s.confirmEnabled = false;
    return {};
}

void GameRulesModel::close()
{
    State &s = m_state;
    s.timer2 = true;
    s.panelShown = false;
    // The colour holder tells the active player: player 1's colour, or else player 2.
    const std::size_t p = s.colourHolder == 0 ? 0 : 1;
    // Counts go into right or wrong only while right is 18 or less. At 19, the last step, close
    // shows that player's winner label instead and no count changes.
    if (s.right[p] <= lastStep - 1) {
        if (s.verdict == u"da")
            ++s.right[p];
        else
            ++s.wrong[p];
    } else {
        s.winnerShown[p] = true;
    }
    s.caughtShown = false;
    s.pointer.fill(false);
    // The question just asked is struck, so later draws skip it until all 103 are closed.
    s.struck[std::size_t(s.slot)] = true;
    // The token disabled by tokenClick becomes the only enabled one: after player index 0's round
    // this gives {false, true}, and after index 1's {true, false}.
    if (s.tokenEnabled[1])
        s.tokenEnabled = { true, false };
    else
        s.tokenEnabled = { false, true };
    // The turn indicator goes back to empty and the round's Close is spent, so the next round must
    // start from a token click.
    s.turnIndicator = -1;
    s.closeEnabled = false;
    s.roamingShown = false;
}

void GameRulesModel::exitDialogNo()
{
    // Unloaded, then hidden: which loads it again and leaves it hidden.
    m_state.dialogLoaded = true;
    m_state.dialogShown = false;
}

void GameRulesModel::exitDialogClick(QPoint pixel)
{
    // The pixel must not lie on the "Да" button, since that ends the program. The "Не" button only
    // acts while the dialog is shown.
    Q_ASSERT(!TwipsRect({ 1920, 3840, 1815, 735 }).toPixels().contains(pixel));
    if (m_state.dialogShown && TwipsRect({ 5400, 3840, 1815, 735 }).toPixels().contains(pixel))
        exitDialogNo();
}

void GameRulesModel::exitDialogCloseBox()
{
    // Unlike "Не", the close box unloads the dialog as well as hiding it.
    m_state.dialogLoaded = false;
    m_state.dialogShown = false;
}
