#include "exit_dialog/form3.h"

#include "assets/picture_paths.h"
#include "exit_dialog/form3_design.h"
#include "toolkit/game_font.h"

#include <QAbstractButton>
#include <QCloseEvent>

#include <utility>

Form3::Form3(WindowSlot<Form3> &self, std::function<void()> endProgram)
    : Form(QString::fromUtf16(Form3Design::caption), Form3Design::clientWidth,
           Form3Design::clientHeight, ControlBox::Shown)
    , m_self(self)
    , m_endProgram(std::move(endProgram))
{
    using namespace Form3Design;
    LabelControl::Style question;
    question.font = gameFont(Label1Points);
    question.foreColor = Label1ForeColor;
    Label1 = addControl<LabelControl>(Form3Design::Label1, QStringLiteral("Label1"), -1,
                                      QString::fromUtf16(Label1Caption), question);
    Image1 = addControl<ImageControl>(Form3Design::Image1, QStringLiteral("Image1"), -1,
                                      Picture::fromResource(PicturePaths::exitBackground));

    // Child windows lie above the label and the picture; "Да" comes first in tab order,
    // so it holds the focus when the dialog opens.
    Command1 = new CommandButton(this, Form3Design::Command1, QString::fromUtf16(Command1Caption),
                                 gameFont(buttonPoints));
    Command2 = new CommandButton(this, Form3Design::Command2, QString::fromUtf16(Command2Caption),
                                 gameFont(buttonPoints));
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    QObject::connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    QObject::connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
}

void Form3::Command1_Click()
{
    m_endProgram();
}

void Form3::Command2_Click()
{
    // Unloading frees this window only later, so the second step still runs; it loads
    // a fresh dialog and leaves it hidden for the next click on the exit icon.
    m_self.unload();
    m_self.hide();
}

void Form3::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_self.get() == this)
        m_self.unload();
}
