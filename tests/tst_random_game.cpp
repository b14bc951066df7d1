#include "support/game_fixture.h"
#include "support/modelled_game.h"

#include "exit_dialog/form3.h"
#include "assets/picture_paths.h"
#include "game/picture_store.h"
#include "toolkit/bgr_color.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <deque>
#include <random>

// Whole games of random events against the real windows, each checked against a model of
// the rules (support/game_rules_model.h): clicks at random points and on controls of the
// main window, the options, confirm and close, token clicks and catches while the
// question panel is open, ticks of both timers, and the exit dialog's "Не", close box and
// background (never "Да"). After every event everything the rules decide is compared
// with the model; a failure names the seed, the event and what differed.
//
// After every few events the screen is checked too: the windows as flushed against a full
// repaint, and now and then the repaint against the picture composed from the designs.
//
// RANDOM_GAME_SEEDS and RANDOM_GAME_EVENTS ask for longer runs: more seeds (counted on
// from the default ones) and more events per seed. RANDOM_GAME_SCREEN_EVERY sets how often
// the screen is checked (every n-th event; 1 for every event); the design comparison comes
// at every tenth of those.
class TestRandomGame : public QObject
{
    Q_OBJECT

public:
    // Runs before Qt Test starts: a long run takes longer than the five minutes that Qt
    // Test gives one test function with all its rows.
    static void initMain()
    {
        const bool longRun = qEnvironmentVariableIsSet("RANDOM_GAME_SEEDS") || qEnvironmentVariableIsSet("RANDOM_GAME_EVENTS");
        if (longRun && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    }

private slots:
    void randomEventsFollowTheRules_data();
    void randomEventsFollowTheRules();
};

namespace {

// Seeds in which both players reach 19 right answers, play on and ask the whole bank.
constexpr quint32 defaultSeeds[] = { 1, 2, 3, 4 };
constexpr int defaultEventsPerGame = 2000;
constexpr int defaultScreenEvery = 5;
constexpr int designEveryScreenCheck = 10;

constexpr BgrColor designHolderColour = 0x00800000;
constexpr BgrColor playerColour[2] = { 0x0080C0FF, 0x00FF8080 };

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

class RandomGame
{
public:
    // Ticks come only from run(), so a game depends on its seed alone.
    RandomGame(GameFixture &game, quint32 seed)
        : m_game(game)
        , m_form(*game.form)
        , m_play(game)
        , m_model(m_play.model())
        , m_pick(seed)
    {
    }

    // Runs one random event on the windows and on the model; returns what it was, and in
    // `broken` what went against the rules in the game's random calls.
    QString run(QString &broken)
    {
        const int kind = uniform(0, 99);
        QString what;
        if (kind < 45)
            what = advanceTheTurn();
        else if (kind < 55)
            what = reachOutOfTheOpenPanel();
        else if (kind < 68)
            what = clickControl();
        else if (kind < 77)
            what = clickAt(QPoint(uniform(0, m_form.width() - 1), uniform(0, m_form.height() - 1)));
        else if (kind < 90)
            what = tick();
        else
            what = useExitDialog();
        broken = m_play.broken();
        return what;
    }

    // Everything on the windows that differs from the model.
    QStringList differences() const;

    const GameRulesModel &model() const { return m_model; }
    ModelledGame &play() { return m_play; }
    int closedTurns() const { return m_closedTurns; }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_pick); }
    QPoint pointIn(const QRect &rect)
    {
        return QPoint(uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom()));
    }

    // A click at a pixel of the main window, told to the model with the calls it made.
    QString clickAt(QPoint pixel, const QString &aim = {})
    {
        const GameRulesModel::Reach reach = m_play.clickAt(pixel);
        const bool closes = reach.rule == GameRulesModel::Rule::Close;
        m_closedTurns += closes ? 1 : 0;
        return QStringLiteral("%1click at %2, %3 reaches %4")
            .arg(aim.isEmpty() ? QString() : aim + QStringLiteral(": "))
            .arg(pixel.x())
            .arg(pixel.y())
            .arg(reach.control);
    }

    QString clickIn(const QRect &rect, const QString &aim) { return clickAt(pointIn(rect), aim); }

    QRect tokenPixels(int player) const
    {
        const QPoint at = m_model.tokenPlace(player);
        const QSize size = GameRulesModel::tokenSize(player);
        return TwipsRect { float(at.x()), float(at.y()), float(size.width()), float(size.height()) }.toPixels();
    }

    QRect roamingPixels() const
    {
        const auto &s = m_model.state();
        return TwipsRect { float(s.roamingLeft), float(s.roamingTop), 1260, 1530 }.toPixels();
    }

    // A click on the control that the turn needs next, at a random point of it: what lies
    // in front of it may take the click instead. The right option is chosen more often
    // than by chance, so that both players reach the last step within a game.
    QString advanceTheTurn()
    {
        const auto &s = m_model.state();
        if (s.panelShown && s.closeEnabled && (!s.confirmEnabled || uniform(0, 2) == 0))
            return clickIn(GameRulesModel::panelChildPixels(QStringLiteral("Command3")), QStringLiteral("close"));
        if (s.panelShown && s.confirmEnabled) {
            if (uniform(0, 99) < (s.chosen == 0 ? 75 : 30)) {
                const int right = m_model.question(s.slot).right;
                const int option = uniform(0, 99) < 60 ? right : uniform(1, 3);
                return clickIn(GameRulesModel::panelChildPixels(QStringLiteral("Option1"), option),
                               QStringLiteral("option %1").arg(option));
            }
            return clickIn(GameRulesModel::panelChildPixels(QStringLiteral("Command1")), QStringLiteral("confirm"));
        }
        if (s.roamingShown && !s.panelShown)
            return clickIn(roamingPixels(), QStringLiteral("catch"));
        const int player = s.tokenEnabled[1] && (!s.tokenEnabled[0] || uniform(0, 1)) ? 1 : 0;
        return clickIn(tokenPixels(player), QStringLiteral("token %1").arg(player + 1));
    }

    // While the panel is open: a click on the part of the active token that sticks out
    // of it, a tick that moves the roaming picture where it sticks out, or a click there.
    QString reachOutOfTheOpenPanel()
    {
        const auto &s = m_model.state();
        if (!s.panelShown || s.colourHolder < 0)
            return advanceTheTurn();
        const QRect panel = GameRulesModel::panelPixels();
        const QRect roaming = roamingPixels();
        const bool roamingOut = roaming.left() < panel.left() || roaming.right() > panel.right();
        if (roamingOut && uniform(0, 1) == 0) {
            const QRect strip = roaming.left() < panel.left()
                ? QRect(roaming.topLeft(), QPoint(panel.left() - 1, roaming.bottom()))
                : QRect(QPoint(panel.right() + 1, roaming.top()), roaming.bottomRight());
            return clickIn(strip, QStringLiteral("catch beside the open panel"));
        }
        if (s.timer1 && uniform(0, 1) == 0) {
            const int left = uniform(0, 1) ? uniform(0, 459) : uniform(16701, 17114);
            const int top = uniform(0, 2324);
            m_game.random.push({ (float(top) + 0.5f) / 2325.0f, (float(left) + 0.5f) / 17115.0f });
            m_play.tickTimer1();
            return QStringLiteral("tick of Timer1 to %1, %2 beside the open panel").arg(left).arg(top);
        }
        const QRect token = tokenPixels(s.colourHolder);
        if (token.bottom() > panel.bottom()) {
            const QRect below(QPoint(token.left(), panel.bottom() + 1), token.bottomRight());
            return clickIn(below, QStringLiteral("token %1 below the open panel").arg(s.colourHolder + 1));
        }
        return advanceTheTurn();
    }

    // Any control of the main window, shown or not, enabled or not.
    QString clickControl()
    {
        Form1 &form = m_form;
        const WindowlessControl *control = nullptr;
        QWidget *child = nullptr;
        switch (uniform(0, 11)) {
        case 0: control = form.Image8; break;
        case 1: control = form.Image9; break;
        case 2: control = form.Image2; break;
        case 3: control = form.Image15; break;
        case 4: control = form.Label6; break;
        case 5: control = form.Image16; break;
        case 6: control = uniform(0, 1) ? form.Label5(uniform(0, 19)) : form.Label7(uniform(0, 19)); break;
        case 7: control = std::array { form.v1, form.g1, form.v2, form.g2 }[std::size_t(uniform(0, 3))]; break;
        case 8: child = form.Option1(uniform(1, 3)); break;
        case 9: child = form.Command1; break;
        case 10: child = form.Command3; break;
        default: child = form.Frame1; break;
        }
        if (control)
            return clickIn(control->pixelRect(), control->name() + (control->index() >= 0 ? QStringLiteral("(%1)").arg(control->index()) : QString()));
        return clickIn(QRect(child->mapTo(&form, QPoint()), child->size()), QStringLiteral("a child window"));
    }

    // A tick of a running timer, now and then with the random source at its edges.
    QString tick()
    {
        const auto &s = m_model.state();
        const bool first = uniform(0, 1) == 0;
        if (!(first ? s.timer1 : s.timer2))
            return QStringLiteral("no tick: Timer%1 is stopped").arg(first ? 1 : 2);
        QString edge;
        if (uniform(0, 9) == 0) {
            const float value = uniform(0, 1) ? ScriptedRandomSource::justBelowOne : 0.0f;
            for (int draw = 0; draw < (first ? 2 : 1); ++draw)
                m_game.random.push(value);
            edge = QStringLiteral(" with random values %1").arg(double(value), 0, 'g', 9);
        }
        if (first)
            m_play.tickTimer1();
        else
            m_play.tickTimer2();
        return QStringLiteral("tick of Timer%1%2").arg(first ? 1 : 2).arg(edge);
    }

    QString useExitDialog()
    {
        Form3 *dialog = m_form.exitDialog().get();
        if (!m_model.state().dialogShown || !dialog)
            return clickIn(m_form.Image15->pixelRect(), QStringLiteral("exit icon"));
        QString what;
        switch (uniform(0, 2)) {
        case 0: {
            m_play.clickInExitDialog(dialog->Command2->geometry().center());
            what = QStringLiteral("\"Не\"");
            break;
        }
        case 1:
            m_play.closeExitDialogByItsBox();
            what = QStringLiteral("the dialog's close box");
            break;
        default: {
            const QRect yes = dialog->Command1->geometry();
            QPoint pixel;
            do {
                pixel = QPoint(uniform(0, dialog->width() - 1), uniform(0, dialog->height() - 1));
            } while (yes.adjusted(-2, -2, 2, 2).contains(pixel));
            m_play.clickInExitDialog(pixel);
            what = QStringLiteral("dialog click at %1, %2").arg(pixel.x()).arg(pixel.y());
        }
        }
        return what;
    }

    GameFixture &m_game;
    Form1 &m_form;
    ModelledGame m_play;
    const GameRulesModel &m_model;
    std::mt19937 m_pick;
    int m_closedTurns = 0;
};

// Gathers what differs between the windows and the model.
class Differences
{
public:
    void expect(bool same, const QString &what, const QString &real, const QString &rule)
    {
        if (!same)
            m_found << QStringLiteral("%1 is %2, the rules say %3").arg(what, real, rule);
    }
    void flag(bool real, bool rule, const QString &what) { expect(real == rule, what, onOff(real), onOff(rule)); }
    void text(const QString &real, const QString &rule, const QString &what)
    {
        expect(real == rule, what, u'"' + real + u'"', u'"' + rule + u'"');
    }
    void number(double real, double rule, const QString &what)
    {
        expect(real == rule, what, QString::number(real), QString::number(rule));
    }
    void place(float left, float top, QPoint rule, const QString &what)
    {
        expect(double(left) == rule.x() && double(top) == rule.y(), what, QStringLiteral("%1, %2").arg(left).arg(top),
               QStringLiteral("%1, %2").arg(rule.x()).arg(rule.y()));
    }
    void note(const QString &difference) { m_found << difference; }
    const QStringList &found() const { return m_found; }

private:
    static QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

    QStringList m_found;
};

const PictureStore &pictures()
{
    static const PictureStore store;
    return store;
}

// Counts, scores shown, tokens, winner labels and step marks of both players.
void comparePlayers(Form1 &form, const GameRulesModel &model, Differences &d)
{
    const GameRulesModel::State &s = model.state();
    const qint16 right[2] = { form.RightCount1, form.RightCount2 };
    const qint16 wrong[2] = { form.WrongCount1, form.WrongCount2 };
    const LabelControl *rightLabel[2] = { form.v1, form.v2 };
    const LabelControl *wrongLabel[2] = { form.g1, form.g2 };
    const ImageControl *token[2] = { form.Image8, form.Image9 };
    const ControlArray<LabelControl> *path[2] = { &form.Label5, &form.Label7 };
    for (int p = 0; p < 2; ++p) {
        const auto i = std::size_t(p);
        const QString who = QStringLiteral("player %1's ").arg(p + 1);
        d.number(right[p], s.right[i], who + QStringLiteral("right count"));
        d.number(wrong[p], s.wrong[i], who + QStringLiteral("wrong count"));
        d.text(rightLabel[p]->caption(), QString::number(s.right[i]), who + QStringLiteral("right score"));
        d.text(wrongLabel[p]->caption(), QString::number(s.wrong[i]), who + QStringLiteral("wrong score"));
        d.flag(token[p]->isEnabled(), s.tokenEnabled[i], who + QStringLiteral("token enabled"));
        d.place(token[p]->left(), token[p]->top(), model.tokenPlace(p), who + QStringLiteral("token's place"));
        d.flag((*path[p])(0)->isVisible(), s.winnerShown[i], who + QStringLiteral("winner label shown"));
        for (int k = 1; k <= GameRulesModel::lastStep; ++k) {
            d.place((*path[p])(k)->left(), (*path[p])(k)->top(), GameRulesModel::stepPlace(p, k),
                    who + QStringLiteral("step mark %1").arg(k));
        }
    }
}

// Colour holder, panel colour, turn indicator, timers, roaming picture, panel, buttons.
void compareTurnAndPhase(Form1 &form, const GameRulesModel::State &s, Differences &d)
{
    const BgrColor holder = s.colourHolder < 0 ? designHolderColour : playerColour[s.colourHolder];
    d.expect(form.Shape2->fillColor() == holder, QStringLiteral("the colour holder"),
             QString::number(form.Shape2->fillColor(), 16), QString::number(holder, 16));
    const std::optional<BgrColor> back = form.Frame1->backColor();
    const bool sameBack = s.panelColour < 0 ? !back : back && *back == playerColour[s.panelColour];
    d.expect(sameBack, QStringLiteral("the panel's back colour"), back ? QString::number(*back, 16) : QStringLiteral("default"),
             s.panelColour < 0 ? QStringLiteral("default") : QString::number(playerColour[s.panelColour], 16));
    static const Picture tokenPicture[2] = { Picture::fromResource(PicturePaths::tokenPlayer1),
                                             Picture::fromResource(PicturePaths::tokenPlayer2) };
    const Picture indicator = s.turnIndicator < 0 ? Picture() : tokenPicture[s.turnIndicator];
    d.expect(form.Image10->picture() == indicator, QStringLiteral("the turn indicator"), QStringLiteral("another picture"),
             s.turnIndicator < 0 ? QStringLiteral("empty") : QStringLiteral("token %1").arg(s.turnIndicator + 1));

    d.flag(form.Timer1.isEnabled(), s.timer1, QStringLiteral("Timer1"));
    d.flag(form.Timer2.isEnabled(), s.timer2, QStringLiteral("Timer2"));
    d.flag(form.Image2->isVisible(), s.roamingShown, QStringLiteral("the roaming picture shown"));
    d.place(form.Image2->left(), form.Image2->top(), QPoint(s.roamingLeft, s.roamingTop),
            QStringLiteral("the roaming picture's place"));
    if (s.look < 0 || s.look > 3)
        d.note(QStringLiteral("the rules drew look %1").arg(s.look));
    else
        d.expect(form.Image2->picture() == pictures().Image3(s.look), QStringLiteral("the roaming picture's look"),
                 QStringLiteral("another picture"), QString::number(s.look));
    d.flag(form.Frame1->isVisible(), s.panelShown, QStringLiteral("the question panel shown"));
    for (int k = 1; k <= 3; ++k) {
        const OptionButton *option = form.Option1(k);
        d.flag(option->isEnabled(), s.optionsEnabled, QStringLiteral("option %1 enabled").arg(k));
        d.flag(option->value(), s.chosen == k, QStringLiteral("option %1 chosen").arg(k));
    }
    d.flag(form.Command1->isEnabled(), s.confirmEnabled, QStringLiteral("\"Потвърди\" enabled"));
    d.flag(form.Command3->isEnabled(), s.closeEnabled, QStringLiteral("\"затвори\" enabled"));
}

// Verdict, marks, pointers, caught picture, background, the question on show and the bank.
void compareQuestion(Form1 &form, const GameRulesModel::State &s, Differences &d)
{
    d.text(form.Label4->caption(), s.verdict, QStringLiteral("the verdict"));
    d.flag(form.Image3->isVisible(), s.rightMark, QStringLiteral("the right mark shown"));
    d.flag(form.Image4->isVisible(), s.wrongMark, QStringLiteral("the wrong mark shown"));
    for (int k = 1; k <= 3; ++k)
        d.flag(form.Image5(k)->isVisible(), s.pointer[std::size_t(k - 1)], QStringLiteral("pointer %1 shown").arg(k));
    d.flag(form.Image5(0)->isVisible(), s.caughtShown, QStringLiteral("the caught picture shown"));
    if (s.caughtLook >= 0 && s.caughtLook <= 3)
        d.expect(form.Image5(0)->picture() == pictures().Image3(s.caughtLook), QStringLiteral("the caught picture"),
                 QStringLiteral("another picture"), QStringLiteral("look %1").arg(s.caughtLook));
    if (s.background < 0 || s.background > 2)
        d.note(QStringLiteral("the rules drew background %1").arg(s.background));
    else
        d.expect(form.Image1(0)->picture() == pictures().Image1(s.background), QStringLiteral("the board background"),
                 QStringLiteral("another picture"), QStringLiteral("stored picture %1").arg(s.background));

    QuestionBank &bank = form.questionBank();
    d.number(bank.currentSlot(), s.slot, QStringLiteral("the question's slot"));
    d.text(form.Label1->caption(), s.number, QStringLiteral("the question's number"));
    d.text(form.Label2->caption(), s.questionText, QStringLiteral("the question's text"));
    for (int k = 1; k <= 3; ++k)
        d.text(form.Option1(k)->text(), s.optionText[std::size_t(k - 1)], QStringLiteral("option %1's text").arg(k));
    for (int slot = 1; slot <= GameRulesModel::questions; ++slot) {
        if (bank.questionText(slot).isEmpty() != s.struck[std::size_t(slot)]) {
            d.note(QStringLiteral("question %1 is %2").arg(slot).arg(s.struck[std::size_t(slot)]
                                                                        ? QStringLiteral("open, the rules struck it")
                                                                        : QStringLiteral("struck, the rules left it open")));
        }
    }
}

// At most one exit dialog, loaded and shown as the rules say; the game goes on.
void compareWindows(Form1 &form, const GameRulesModel::State &s, int endRequests, Differences &d)
{
    int dialogs = 0;
    int shownDialogs = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<Form3 *>(window)) {
            ++dialogs;
            shownDialogs += window->isVisible() ? 1 : 0;
        }
    }
    d.number(dialogs, s.dialogLoaded ? 1 : 0, QStringLiteral("the number of exit dialogs"));
    d.number(shownDialogs, s.dialogShown ? 1 : 0, QStringLiteral("the number of exit dialogs shown"));
    d.flag(form.exitDialog().isLoaded(), s.dialogLoaded, QStringLiteral("the exit dialog loaded"));
    d.flag(form.isVisible(), true, QStringLiteral("the main window shown"));
    d.number(endRequests, 0, QStringLiteral("the number of requests to end the program"));
}

QStringList RandomGame::differences() const
{
    Differences d;
    comparePlayers(m_form, m_model, d);
    compareTurnAndPhase(m_form, m_model.state(), d);
    compareQuestion(m_form, m_model.state(), d);
    compareWindows(m_form, m_model.state(), m_game.endRequests, d);
    return d.found();
}

} // namespace

void TestRandomGame::randomEventsFollowTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    const int events = environmentNumber("RANDOM_GAME_EVENTS", defaultEventsPerGame);
    const int seeds = environmentNumber("RANDOM_GAME_SEEDS", int(std::size(defaultSeeds)));
    for (int i = 0; i < seeds; ++i) {
        const quint32 seed = i < int(std::size(defaultSeeds)) ? defaultSeeds[i] : quint32(1000 + i);
        QTest::addRow("seed %u", seed) << seed << events;
    }
}

void TestRandomGame::randomEventsFollowTheRules()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    GameFixture game(GameFixture::Start::Loaded, seed);
    RandomGame random(game, seed);
    const int screenEvery = environmentNumber("RANDOM_GAME_SCREEN_EVERY", defaultScreenEvery);
    int screenChecks = 0;
    std::deque<QString> recent;
    for (int event = 1; event <= events; ++event) {
        game.random.context = QStringLiteral("seed %1, event %2").arg(seed).arg(event);
        QString broken;
        const QString what = random.run(broken);
        // Paint what changed, and free an unloaded dialog, as the event loop would.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList found = random.differences();
        if (event % screenEvery == 0) {
            const bool againstDesign = ++screenChecks % designEveryScreenCheck == 0;
            found << random.play().screenDifferences(againstDesign, QStringLiteral("seed %1, event %2").arg(seed).arg(event));
        }
        if (!broken.isEmpty())
            found.prepend(broken);
        if (!found.isEmpty()) {
            QString before;
            for (const QString &earlier : recent)
                before += QStringLiteral("\n    before: ") + earlier;
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3):\n    %4%5")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(what, found.join(QStringLiteral("\n    ")), before)));
        }
        recent.push_back(QStringLiteral("%1: %2").arg(event).arg(what));
        if (recent.size() > 6)
            recent.pop_front();
    }
    if (events >= defaultEventsPerGame) {
        // The game went where the unusual orders are: both players won and played on,
        // and the whole bank was asked and opened again.
        const auto &s = random.model().state();
        QVERIFY2(s.winnerShown[0] && s.winnerShown[1],
                 qPrintable(QStringLiteral("seed %1: right counts %2 and %3, winners shown %4 and %5")
                                .arg(seed).arg(s.right[0]).arg(s.right[1]).arg(s.winnerShown[0]).arg(s.winnerShown[1])));
        QVERIFY2(random.closedTurns() > GameRulesModel::questions,
                 qPrintable(QStringLiteral("seed %1: only %2 turns closed").arg(seed).arg(random.closedTurns())));
    }
}

QTEST_MAIN(TestRandomGame)
#include "tst_random_game.moc"
