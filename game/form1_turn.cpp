#include "game/form1.h"

#include "toolkit/number_text.h"
#include "toolkit/random_source.h"

#include <cmath>

// The turn: token click, roaming picture, catch, answer, confirm and close. Each handler
// runs its steps in the order the rest of the game and the screen can see them.

namespace {

// One player's controls and counts, as the turn's handlers use them.
struct Player
{
    ImageControl *token;
    ImageControl *otherToken;
    ShapeControl *scorePanel;
    qint16 &rightCount;
    qint16 &wrongCount;
    LabelControl *rightLabel;
    LabelControl *wrongLabel;
    const ControlArray<LabelControl> &path; // member 0: winner label; 1..19: step marks
};

Player player1(Form1 &form)
{
    return { form.Image8, form.Image9, form.Shape3, form.RightCount1, form.WrongCount1,
             form.v1, form.g1, form.Label5 };
}

Player player2(Form1 &form)
{
    return { form.Image9, form.Image8, form.Shape4, form.RightCount2, form.WrongCount2,
             form.v2, form.g2, form.Label7 };
}

// The last step of a path; a player who stands on it is scored no more.
constexpr qint16 lastStep = 19;

// The whole-number part of range x r. The product of two floats is exact in double, so
// r just below 1 gives range - 1 and never the range itself.
float wholePartOfProduct(float range, float r)
{
    return float(std::floor(double(range) * double(r)));
}

void startTurn(Form1 &form, const Player &player)
{
    form.Image10->setPicture(player.token->picture());
    form.Shape2->setFillColor(player.scorePanel->fillColor());
    form.Frame1->setBackColor(player.scorePanel->fillColor());
    form.Timer1.setEnabled(true);
    player.otherToken->setEnabled(false);
    form.Image2->setVisible(true);
}

void scoreAnswer(const Player &player, const QString &verdict)
{
    if (player.rightCount <= lastStep - 1) {
        if (verdict == u"da") {
            ++player.rightCount;
            player.rightLabel->setCaption(plainNumberText(player.rightCount));
            const LabelControl *step = player.path(player.rightCount);
            player.token->setTop(step->top());
            player.token->setLeft(step->left());
        } else {
            ++player.wrongCount;
            player.wrongLabel->setCaption(plainNumberText(player.wrongCount));
        }
    } else {
        player.path(0)->setVisible(true);
    }
}

} // namespace

void Form1::Image8_Click()
{
    startTurn(*this, player1(*this));
}

void Form1::Image9_Click()
{
    startTurn(*this, player2(*this));
}

void Form1::Timer1_Timer()
{
    const float dx = Shape1->width() - Image2->width();
    const float dy = Shape1->height() - Image2->height();
    Image2->setTop(wholePartOfProduct(dy, m_random.next()));
    Image2->setLeft(wholePartOfProduct(dx, m_random.next()));
}

void Form1::Timer2_Timer()
{
    RoamingPictureIndex = qint16(wholePartOfProduct(4, m_random.next()));
    Image2->setPicture(Form2().Image3(RoamingPictureIndex));
}

void Form1::Image2_Click()
{
    Timer2.setEnabled(false);
    Image5(0)->setVisible(true);
    Image5(0)->setPicture(Image2->picture());
    Timer1.setEnabled(false);
    for (int k = 1; k <= 3; ++k)
        Option1(k)->setEnabled(true);
    Image3->setVisible(false);
    Image4->setVisible(false);
    Frame1->show();
    m_bank.draw(m_random);
    Label1->setCaption(signedNumberText(double(m_bank.currentQuestion())));
    Label2->setCaption(m_bank.questionText(m_bank.currentSlot()));
    for (int k = 1; k <= 3; ++k)
        Option1(k)->setText(m_bank.answerText(m_bank.currentSlot(), k));
    Command1->setEnabled(true);
    for (int k = 1; k <= 3; ++k)
        Option1(k)->setValue(false);
    // Last, so the catch leaves "ne" whatever the options held before.
    Label4->setCaption(QStringLiteral("ne"));
}

void Form1::Option1_Click(qint16 index)
{
    const bool right = index == m_bank.correctAnswer(m_bank.currentSlot());
    Label4->setCaption(right ? QStringLiteral("da") : QStringLiteral("ne"));
}

void Form1::Command1_Click()
{
    if (Label4->caption() == u"da")
        Image3->setVisible(true);
    else
        Image4->setVisible(true);
    // Disabled options keep their chosen state, so the player still sees the choice.
    for (int k = 1; k <= 3; ++k)
        Option1(k)->setEnabled(false);
    Image5(m_bank.correctAnswer(m_bank.currentSlot()))->setVisible(true);
    m_random.reseedFromClock();
    const float r = m_random.next();
    const int background = int(std::floor(r + r)) + 1;
    Image1(0)->setPicture(Form2().Image1(background));
    Command3->setEnabled(true);
    Command1->setEnabled(false);
}

void Form1::Command3_Click()
{
    Timer2.setEnabled(true);
    Frame1->hide();
    // The colour holder tells the active player; the two score panels' colours differ.
    const bool firstPlayer = Shape2->fillColor() == Shape3->fillColor();
    scoreAnswer(firstPlayer ? player1(*this) : player2(*this), Label4->caption());
    for (int k = 0; k <= 3; ++k)
        Image5(k)->setVisible(false);
    m_bank.strike();
    if (Image9->isEnabled()) {
        Image8->setEnabled(true);
        Image9->setEnabled(false);
    } else {
        Image8->setEnabled(false);
        Image9->setEnabled(true);
    }
    Image10->setPicture(Form2().Image2());
    Command3->setEnabled(false);
    Image2->setVisible(false);
}
