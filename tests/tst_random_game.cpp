#include "support/game_fixture.h"

#include "exit_dialog/form3.h"
#include "game/form1_design.h"
#include "toolkit/bgr_color.h"

#include <QCoreApplication>
#include <QTest>

#include <random>
#include <set>

// Whole games of random events against the real windows: clicks at random points of the
// main window and the exit dialog (never on "Да"), the dialog's "Не" and close box, and
// ticks of both timers. After every event the rules that hold across the whole game are
// checked; a failure names the seed and the event that broke one.
class TestRandomGame : public QObject
{
    Q_OBJECT

private slots:
    void randomEventsKeepEveryRuleOfTheGame_data();
    void randomEventsKeepEveryRuleOfTheGame();
};

namespace {

constexpr int eventsPerGame = 2500;
constexpr int questions = 103;

// What the rules need to remember from one event to the next.
struct History
{
    int closedTurns = 0;
    bool wonSince[2] = { false, false }; // closed a turn while at 19
    std::set<int> closedSlots;           // since the bank last opened its questions
};

// What an event could change, taken just before it.
struct Before
{
    bool panelShown;
    bool firstPlayerActive;
    qint16 rightCount[2];
    int slot;
    int openSlots;
};

class RandomGame
{
public:
    RandomGame(GameFixture &game, quint32 seed)
        : m_game(game)
        , m_form(*game.form)
        , m_pick(seed)
    {
        // Ticks come only from run(), so a game depends on its seed alone.
        m_form.Timer1.onTimer = nullptr;
        m_form.Timer2.onTimer = nullptr;
    }

    // Runs one random event and returns what it was, for the failure message.
    QString run()
    {
        const int kind = uniform(0, 99);
        if (kind < 35)
            return advanceTheTurn();
        if (kind < 55)
            return clickInside(randomControl());
        if (kind < 70)
            return clickMainWindow(QPoint(uniform(0, m_form.width() - 1), uniform(0, m_form.height() - 1)));
        if (kind < 85)
            return tick();
        return useExitDialog();
    }

    // Takes note of what the event did and returns the first rule it broke, if any.
    QString brokenRule(const Before &before)
    {
        Form1 &form = m_form;
        if (m_game.endRequests != 0)
            return QStringLiteral("the game ended without \"Да\"");

        const bool started = form.Shape2->fillColor() != BgrColor(0x00800000);
        const int enabledTokens = int(form.Image8->isEnabled()) + int(form.Image9->isEnabled());
        if (!started && enabledTokens != 2)
            return QStringLiteral("a token is disabled before the first token click");
        if (started && enabledTokens != 1)
            return QStringLiteral("%1 tokens enabled after the first token click").arg(enabledTokens);

        const bool closed = before.panelShown && !form.Frame1->isVisible();
        if (closed) {
            const int player = before.firstPlayerActive ? 0 : 1;
            ++m_history.closedTurns;
            if (before.rightCount[player] == 19)
                m_history.wonSince[player] = true;
            if (form.questionBank().openSlots() != before.openSlots - 1)
                return QStringLiteral("the close struck %1 slots").arg(before.openSlots - form.questionBank().openSlots());
            if (!form.questionBank().questionText(before.slot).isEmpty())
                return QStringLiteral("the close left slot %1 open").arg(before.slot);
            m_history.closedSlots.insert(before.slot);
        }
        if (!before.panelShown && form.Frame1->isVisible() && int(m_history.closedSlots.size()) == questions)
            m_history.closedSlots.clear(); // every question closed: the bank opens them all again

        const Player players[2] = { { form.RightCount1, form.WrongCount1, form.Image8, form.v1, form.g1,
                                      form.Label5, { 7680, 1680 } },
                                    { form.RightCount2, form.WrongCount2, form.Image9, form.v2, form.g2,
                                      form.Label7, { 10680, 1680 } } };
        for (int p = 0; p < 2; ++p) {
            if (const QString broken = brokenPlayerRule(players[p], m_history.wonSince[p]); !broken.isEmpty())
                return QStringLiteral("player %1: %2").arg(p + 1).arg(broken);
        }

        const TwipsRect &roaming = form.Image2->twips();
        if (roaming.width != 1260 || roaming.height != 1530 || roaming.left < 0 || roaming.left > 17114
            || roaming.top < 0 || roaming.top > 2324) {
            return QStringLiteral("the roaming picture stands at %1, %2").arg(roaming.left).arg(roaming.top);
        }

        if (form.Frame1->isVisible()) {
            if (form.Image3->isVisible() && form.Image4->isVisible())
                return QStringLiteral("both marks show on the open panel");
            const int slot = form.questionBank().currentSlot();
            if (m_history.closedSlots.count(slot))
                return QStringLiteral("closed question %1 is on show again").arg(slot);
            if (form.Label2->caption() != form.questionBank().questionText(slot) || form.Label2->caption().isEmpty())
                return QStringLiteral("the panel does not show question %1").arg(slot);
        }
        return {};
    }

    Before snapshot()
    {
        return { m_form.Frame1->isVisible(), m_form.Shape2->fillColor() == m_form.Shape3->fillColor(),
                 { m_form.RightCount1, m_form.RightCount2 }, m_form.questionBank().currentSlot(),
                 m_form.questionBank().openSlots() };
    }

    int closedTurns() const { return m_history.closedTurns; }

private:
    struct Player
    {
        qint16 right;
        qint16 wrong;
        const ImageControl *token;
        const LabelControl *rightLabel;
        const LabelControl *wrongLabel;
        const ControlArray<LabelControl> &path;
        QPointF start;
    };

    static QString brokenPlayerRule(const Player &player, bool wonSince)
    {
        if (player.right < 0 || player.right > 19)
            return QStringLiteral("right count %1").arg(player.right);
        if (player.wrong < 0)
            return QStringLiteral("wrong count %1").arg(player.wrong);
        const QPointF at(player.token->left(), player.token->top());
        const QPointF step = player.right == 0 ? player.start
                                               : QPointF(player.path(player.right)->left(), player.path(player.right)->top());
        if (at != step)
            return QStringLiteral("token at %1, %2 with %3 right").arg(at.x()).arg(at.y()).arg(player.right);
        if (player.rightLabel->caption() != QString::number(player.right)
            || player.wrongLabel->caption() != QString::number(player.wrong)) {
            return QStringLiteral("scores show %1 and %2 for counts %3 and %4")
                .arg(player.rightLabel->caption(), player.wrongLabel->caption())
                .arg(player.right)
                .arg(player.wrong);
        }
        if (player.path(0)->isVisible() != wonSince)
            return QStringLiteral("winner label %1 with %2 right").arg(wonSince ? QStringLiteral("hidden") : QStringLiteral("shown")).arg(player.right);
        return {};
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_pick); }

    // A point of a rectangle of the main window's client area, chosen at random.
    QPoint pointIn(const QRect &rect) { return QPoint(uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom())); }

    QRect rectOf(const WindowlessControl *control) const { return control->pixelRect(); }
    QRect rectOf(const QWidget *child) const { return QRect(child->mapTo(&m_form, QPoint()), child->size()); }

    QString clickMainWindow(QPoint pixel)
    {
        m_game.clickAt(pixel);
        return QStringLiteral("click at %1, %2").arg(pixel.x()).arg(pixel.y());
    }

    QString clickInside(const std::pair<QString, QRect> &named)
    {
        return named.first + QStringLiteral(": ") + clickMainWindow(pointIn(named.second));
    }

    // A random point of the control that the turn needs next; what lies in front of it
    // may take the click instead.
    QString advanceTheTurn()
    {
        Form1 &form = m_form;
        if (form.Command3->isEnabled() && form.Frame1->isVisible() && uniform(0, 2) == 0)
            return clickInside(std::pair { QStringLiteral("close"), rectOf(form.Command3) });
        if (form.Command1->isEnabled() && form.Frame1->isVisible()) {
            if (uniform(0, 1) == 0)
                return clickInside(std::pair { QStringLiteral("option"), rectOf(form.Option1(uniform(1, 3))) });
            return clickInside(std::pair { QStringLiteral("confirm"), rectOf(form.Command1) });
        }
        if (form.Command3->isEnabled() && form.Frame1->isVisible())
            return clickInside(std::pair { QStringLiteral("close"), rectOf(form.Command3) });
        if (form.Image2->isVisible())
            return clickInside(std::pair { QStringLiteral("roaming picture"), rectOf(form.Image2) });
        const ImageControl *token = form.Image9->isEnabled() && (!form.Image8->isEnabled() || uniform(0, 1))
            ? form.Image9
            : form.Image8;
        return clickInside(std::pair { QStringLiteral("token"), rectOf(token) });
    }

    // Any control of the main window, shown or not, enabled or not.
    std::pair<QString, QRect> randomControl()
    {
        Form1 &form = m_form;
        switch (uniform(0, 11)) {
        case 0: return { QStringLiteral("Image8"), rectOf(form.Image8) };
        case 1: return { QStringLiteral("Image9"), rectOf(form.Image9) };
        case 2: return { QStringLiteral("Image2"), rectOf(form.Image2) };
        case 3: return { QStringLiteral("Image15"), rectOf(form.Image15) };
        case 4: return { QStringLiteral("Label6"), rectOf(form.Label6) };
        case 5: return { QStringLiteral("Image16"), rectOf(form.Image16) };
        case 6: {
            const int k = uniform(1, 19);
            return { QStringLiteral("step mark %1").arg(k), rectOf(uniform(0, 1) ? form.Label5(k) : form.Label7(k)) };
        }
        case 7: return { QStringLiteral("score panels"), rectOf(form.v1).united(rectOf(form.g2)) };
        case 8: return { QStringLiteral("Option1"), rectOf(form.Option1(uniform(1, 3))) };
        case 9: return { QStringLiteral("Command1"), rectOf(form.Command1) };
        case 10: return { QStringLiteral("Command3"), rectOf(form.Command3) };
        default: return { QStringLiteral("Frame1"), rectOf(form.Frame1) };
        }
    }

    // A tick of a running timer, now and then with the random source at its edges.
    QString tick()
    {
        const bool first = uniform(0, 1) == 0;
        Timer &timer = first ? m_form.Timer1 : m_form.Timer2;
        if (!timer.isEnabled())
            return QStringLiteral("no tick: Timer%1 is stopped").arg(first ? 1 : 2);
        QString edge;
        if (uniform(0, 9) == 0) {
            const float value = uniform(0, 1) ? ScriptedRandomSource::justBelowOne : 0.0f;
            m_game.random.push({ value, value });
            edge = QStringLiteral(" with random values %1").arg(double(value));
        }
        if (first)
            m_form.Timer1_Timer();
        else
            m_form.Timer2_Timer();
        // Unused edge values must not leak into the next draw of a question.
        while (m_game.random.scriptedLeft() > 0)
            m_game.random.next();
        return QStringLiteral("tick of Timer%1%2").arg(first ? 1 : 2).arg(edge);
    }

    QString useExitDialog()
    {
        Form3 *dialog = m_form.exitDialog().get();
        if (!dialog || !dialog->isVisible())
            return clickInside(std::pair { QStringLiteral("exit icon"), rectOf(m_form.Image15) });
        switch (uniform(0, 2)) {
        case 0: {
            clickWindowAt(dialog, dialog->Command2->geometry().center());
            return QStringLiteral("\"Не\"");
        }
        case 1:
            dialog->close();
            return QStringLiteral("the dialog's close box");
        default: {
            const QRect yes = dialog->Command1->geometry();
            QPoint pixel;
            do {
                pixel = QPoint(uniform(0, dialog->width() - 1), uniform(0, dialog->height() - 1));
            } while (yes.adjusted(-2, -2, 2, 2).contains(pixel));
            clickWindowAt(dialog, pixel);
            return QStringLiteral("dialog click at %1, %2").arg(pixel.x()).arg(pixel.y());
        }
        }
    }

    GameFixture &m_game;
    Form1 &m_form;
    std::mt19937 m_pick;
    History m_history;
};

} // namespace

void TestRandomGame::randomEventsKeepEveryRuleOfTheGame_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : { 1u, 2u, 3u, 4u, 5u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomGame::randomEventsKeepEveryRuleOfTheGame()
{
    QFETCH(quint32, seed);
    GameFixture game(GameFixture::Start::Loaded, seed);
    RandomGame random(game, seed);
    for (int event = 1; event <= eventsPerGame; ++event) {
        const Before before = random.snapshot();
        const QString what = random.run();
        // Paint what changed, and free an unloaded dialog, as the event loop would.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (const QString broken = random.brokenRule(before); !broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(event).arg(what, broken)));
    }
    // Past the point where every question of the bank has been closed.
    QVERIFY2(random.closedTurns() > questions,
             qPrintable(QStringLiteral("seed %1: only %2 turns closed").arg(seed).arg(random.closedTurns())));
}

QTEST_MAIN(TestRandomGame)
#include "tst_random_game.moc"
