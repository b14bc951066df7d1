#include "support/game_rules_model.h"

#include "toolkit/twips.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

using Rect = TwipsRect; // twips

// Where a token stands after k right answers, k = 1..19: player 1's path, then player 2's.
constexpr std::array<std::array<QPoint, 2>, 20> steps { {
    { QPoint(), QPoint() },
    { QPoint(480, 7440), QPoint(17640, 7680) },
    { QPoint(1200, 7320), QPoint(17040, 7560) },
    { QPoint(1800, 7080), QPoint(16440, 7200) },
    { QPoint(2400, 6720), QPoint(15960, 6960) },
    { QPoint(2880, 6480), QPoint(15360, 6720) },
    { QPoint(3480, 6120), QPoint(14760, 6480) },
    { QPoint(4200, 5880), QPoint(14280, 6240) },
    { QPoint(4680, 5640), QPoint(13800, 5760) },
    { QPoint(5160, 5280), QPoint(13440, 5400) },
    { QPoint(5520, 4920), QPoint(13080, 5040) },
    { QPoint(6000, 4560), QPoint(12480, 4680) },
    { QPoint(6480, 4080), QPoint(12000, 4320) },
    { QPoint(6960, 3720), QPoint(11640, 3840) },
    { QPoint(7200, 3360), QPoint(11280, 3480) },
    { QPoint(7560, 2880), QPoint(10920, 3120) },
    { QPoint(7800, 2520), QPoint(10560, 2760) },
    { QPoint(8040, 2160), QPoint(10320, 2400) },
    { QPoint(7560, 1680), QPoint(10680, 1680) },
    { QPoint(8040, 1680), QPoint(10920, 1560) },
} };

// Step mark sizes: player 1's are 735 wide on steps 2 to 6, 495 elsewhere, all 2415 high;
// player 2's are 495 wide, 2175 high but 2415 on steps 18 and 19.
Rect stepMark(int player, int step)
{
    const QPoint at = steps[std::size_t(step)][std::size_t(player)];
    if (player == 0)
        return { float(at.x()), float(at.y()), step >= 2 && step <= 6 ? 735.0f : 495.0f, 2415 };
    return { float(at.x()), float(at.y()), 495, step >= 18 ? 2415.0f : 2175.0f };
}

constexpr Rect panel { 460, 0, 17500, 8175 };

// The whole-number part of range x r.
int wholePart(int range, float r)
{
    return int(std::floor(double(range) * double(r)));
}

QString valueText(float value)
{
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
        const float value = m_calls[m_next++].value;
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
        return QStringLiteral("%1 random calls made, %2 asked for").arg(m_calls.size()).arg(m_next);
    }

private:
    const std::vector<RandomCall> &m_calls;
    std::size_t m_next = 0;
};

GameRulesModel::GameRulesModel(std::vector<Question> bank)
    : m_bank(std::move(bank))
{
    Q_ASSERT(m_bank.size() == questions);
}

QPoint GameRulesModel::tokenStart(int player)
{
    return player == 0 ? QPoint(7680, 1680) : QPoint(10680, 1680);
}

QSize GameRulesModel::tokenSize(int player)
{
    return player == 0 ? QSize(1095, 2415) : QSize(1035, 2175);
}

QPoint GameRulesModel::stepPlace(int player, int step)
{
    return steps[std::size_t(step)][std::size_t(player)];
}

QPoint GameRulesModel::tokenPlace(int player) const
{
    const int k = m_state.right[std::size_t(player)];
    return k == 0 ? tokenStart(player) : stepPlace(player, k);
}

QRect GameRulesModel::panelPixels()
{
    return panel.toPixels();
}

QRect GameRulesModel::panelChildPixels(const QString &name, int index)
{
    Rect inside;
    if (name == u"Option1")
        inside = { 1800, float(2640 + (index - 1) * 1320), 14895, 975 };
    else if (name == u"Command1")
        inside = { 4560, 6840, 7455, 855 };
    else
        inside = { 13320, 6840, 1935, 855 };
    return inside.toPixels().translated(panelPixels().topLeft());
}

GameRulesModel::Reach GameRulesModel::reach(QPoint pixel) const
{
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
    for (const auto &[name, index] : children) {
        if (!panelChildPixels(name, index).contains(pixel))
            continue;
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
    // The windowless controls of the main window, front first; shapes take no clicks and
    // are left out. A hidden control is passed over; a disabled token takes the click
    // and does nothing with it.
    struct Entry
    {
        QString name;
        Rect twips;
        bool shown = true;
        Rule rule = Rule::None;
    };
    std::vector<Entry> order;
    auto stepMarks = [&](int player, int from, int to) {
        const QString array = player == 0 ? QStringLiteral("Label5") : QStringLiteral("Label7");
        for (int k = from; k >= to; --k)
            order.push_back({ QStringLiteral("%1(%2)").arg(array).arg(k), stepMark(player, k) });
    };
    auto token = [&](int player) -> Entry {
        const QPoint at = tokenPlace(player);
        const QSize size = tokenSize(player);
        const bool enabled = s.tokenEnabled[std::size_t(player)];
        return { player == 0 ? QStringLiteral("Image8") : QStringLiteral("Image9"),
                 { float(at.x()), float(at.y()), float(size.width()), float(size.height()) }, true,
                 enabled ? (player == 0 ? Rule::Token1 : Rule::Token2) : Rule::None };
    };
    order.push_back({ QStringLiteral("Label6"), { 17520, 9480, 735, 375 } });
    order.push_back(token(1));
    order.push_back(token(0));
    stepMarks(1, 19, 19);
    stepMarks(0, 19, 19);
    order.push_back({ QStringLiteral("v2"), { 12120, 9600, 1005, 615 } });
    order.push_back({ QStringLiteral("g2"), { 12120, 8880, 1005, 615 } });
    order.push_back({ QStringLiteral("v1"), { 6000, 9600, 1000, 615 } });
    order.push_back({ QStringLiteral("g1"), { 6000, 8880, 1000, 615 } });
    order.push_back({ QStringLiteral("Image16"), { 8520, 1560, 2055, 2655 } });
    order.push_back({ QStringLiteral("Image15"), { 17640, 9840, 525, 435 }, true, Rule::ExitIcon });
    stepMarks(1, 18, 4);
    order.push_back({ QStringLiteral("Image14"), { 13080, 9600, 765, 705 } });
    order.push_back({ QStringLiteral("Image13"), { 13080, 8880, 645, 585 } });
    order.push_back({ QStringLiteral("Image12"), { 5280, 9600, 765, 705 } });
    order.push_back({ QStringLiteral("Image11"), { 5400, 8880, 645, 585 } });
    stepMarks(1, 3, 1);
    order.push_back({ QStringLiteral("Label7(0)"), { 13920, 5880, 3975, 615 }, s.winnerShown[1] });
    stepMarks(0, 18, 1);
    order.push_back({ QStringLiteral("Label5(0)"), { 1440, 6240, 3495, 615 }, s.winnerShown[0] });
    order.push_back({ QStringLiteral("Image10"), { 8880, 5280, 1095, 2175 } });
    order.push_back({ QStringLiteral("Image6"), { 7200, 6960, 4695, 2655 } });
    order.push_back({ QStringLiteral("Image2"), { float(s.roamingLeft), float(s.roamingTop), 1260, 1530 },
                      s.roamingShown, Rule::Catch });
    order.push_back({ QStringLiteral("Image1(1)"), { 0, 0, 19440, 10500 } });
    order.push_back({ QStringLiteral("Image1(0)"), { 0, 0, 19440, 10500 } });

    for (const Entry &entry : order) {
        if (entry.shown && entry.twips.toPixels().contains(pixel))
            return { entry.name, entry.rule };
    }
    return { QStringLiteral("form1") };
}

QString GameRulesModel::click(QPoint pixel, const std::vector<RandomCall> &randomCalls)
{
    Calls calls(randomCalls);
    const Reach reached = reach(pixel);
    QString broken;
    switch (reached.rule) {
    case Rule::None: break;
    case Rule::Token1: tokenClick(0); break;
    case Rule::Token2: tokenClick(1); break;
    case Rule::Catch: broken = catchRoaming(calls); break;
    case Rule::Option: optionClick(reached.option); break;
    case Rule::Confirm: broken = confirm(calls); break;
    case Rule::Close: close(); break;
    case Rule::ExitIcon:
        m_state.dialogLoaded = true;
        m_state.dialogShown = true;
        break;
    }
    return broken.isEmpty() ? calls.allTaken() : broken;
}

void GameRulesModel::tokenClick(int player)
{
    State &s = m_state;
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
    m_state.look = wholePart(4, *r);
    return calls.allTaken();
}

QString GameRulesModel::catchRoaming(Calls &calls)
{
    State &s = m_state;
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
    s.number = QLatin1Char(' ') + QString::number(s.slot);
    s.questionText = q.text;
    s.optionText = q.options;
    s.confirmEnabled = true;
    s.chosen = 0;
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
    s.pointer[std::size_t(question(s.slot).right - 1)] = true;
    if (QString broken = calls.reseed(); !broken.isEmpty())
        return QStringLiteral("background draw: %1").arg(broken);
    QString broken;
    const std::optional<float> r = calls.draw(broken);
    if (!r)
        return QStringLiteral("background draw: %1").arg(broken);
    s.background = int(std::floor(*r + *r)) + 1;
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
    s.struck[std::size_t(s.slot)] = true;
    if (s.tokenEnabled[1])
        s.tokenEnabled = { true, false };
    else
        s.tokenEnabled = { false, true };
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
    Q_ASSERT(!TwipsRect({ 1920, 3840, 1815, 735 }).toPixels().contains(pixel));
    if (m_state.dialogShown && TwipsRect({ 5400, 3840, 1815, 735 }).toPixels().contains(pixel))
        exitDialogNo();
}

void GameRulesModel::exitDialogCloseBox()
{
    m_state.dialogLoaded = false;
    m_state.dialogShown = false;
}
