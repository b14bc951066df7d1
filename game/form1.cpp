/*
 * Builds the main game window from the Form1Design tables. createBoard walks the controls front to
 * back and looks each one up among the images, labels and shapes, treating any control found in
 * none of them as a step mark. createQuestionPanel builds the hidden Frame1 panel, with windowless
 * controls first and child-window buttons after. connectHandlers then links clicks and timers to
 * the named handlers. start() sets the panel's run-time place and fills the question bank before
 * the window shows.
 */
#include "game/form1.h"

#include "exit_dialog/form3.h"
#include "game/form1_design.h"
#include "game/question_panel_design.h"
#include "toolkit/game_font.h"

#include <QCloseEvent>

#include <cstring>
#include <utility>

namespace {

// A row matches only when both the index and the name agree, so an element of a control array and
// a single control that share a name stay apart.
bool matches(const Form1Design::ControlRef &a, const Form1Design::ControlRef &b)
{
    return a.index == b.index && std::strcmp(a.name, b.name) == 0;
}

// Searches the table in a straight line and returns null when nothing matches, which lets
// createBoard fall through to the next kind of control.
template <typename Row>
const Row *findRow(std::span<const Row> rows, const Form1Design::ControlRef &ref)
{
    for (const Row &row : rows) {
        if (matches(row.control, ref))
            return &row;
    }
    return nullptr;
}

// A row with no picture path gives an empty Picture rather than loading a resource.
Picture pictureOf(const QString *path)
{
    return path ? Picture::fromResource(*path) : Picture();
}

QString controlName(const Form1Design::ControlRef &ref)
{
    return QString::fromLatin1(ref.name);
}

LabelControl::Style labelStyle(const Form1Design::LabelRow &row)
{
    LabelControl::Style style;
    style.font = gameFont(row.points);
    style.foreColor = row.foreColor;
    style.alignment = row.alignment;
    style.border = row.border;
    return style;
}

} // namespace

// The exit dialog is not built here; the slot builds it through makeExitDialog when it is first
// needed.
Form1::Form1(RandomSource &random, std::function<void()> endProgram)
    : Form(QString::fromUtf16(Form1Design::caption), Form1Design::clientWidth,
           Form1Design::clientHeight, ControlBox::None)
    , Timer1(Form1Design::timer1Interval, false, this)
    , Timer2(Form1Design::timer2Interval, true, this)
    , m_random(random)
    , m_endProgram(std::move(endProgram))
    , m_exitDialog([this] { return makeExitDialog(); })
{
    createBoard();
    createQuestionPanel();
    // connectHandlers dereferences the images, options and buttons that the two builders set, so
    // it must run after both.
    connectHandlers();
}

Form1::~Form1() = default;

void Form1::createBoard()
{
    using namespace Form1Design;
    // Controls are added in frontToBack order. Each reference is tried against the image, label
    // and shape tables in turn.
    for (const ControlRef &ref : frontToBack()) {
        const QString name = controlName(ref);
        if (const ImageRow *row = findRow(images(), ref)) {
            auto *image = addControl<ImageControl>(row->twips, name, ref.index, pictureOf(row->picture),
                                                   row->visible);
            // A non-negative index marks an element of the Image1 array. Every other image is kept
            // by name, and an image whose name is not listed is still added but gets no member
            // pointer.
            if (ref.index >= 0)
                Image1.set(ref.index, image);
            else if (name == u"Image2") Image2 = image;
            else if (name == u"Image6") Image6 = image;
            else if (name == u"Image8") Image8 = image;
            else if (name == u"Image9") Image9 = image;
            else if (name == u"Image10") Image10 = image;
            else if (name == u"Image11") Image11 = image;
            else if (name == u"Image12") Image12 = image;
            else if (name == u"Image13") Image13 = image;
            else if (name == u"Image14") Image14 = image;
            else if (name == u"Image15") Image15 = image;
            else if (name == u"Image16") Image16 = image;
        } else if (const LabelRow *label = findRow(labels(), ref)) {
            auto *control = addControl<LabelControl>(label->twips, name, ref.index,
                                                     QString::fromUtf16(label->caption),
                                                     labelStyle(*label), label->visible);
            // Elements of Label5 and Label7 can come either from the label table or from the step
            // rows below.
            if (name == u"Label6") Label6 = control;
            else if (name == u"v1") v1 = control;
            else if (name == u"g1") g1 = control;
            else if (name == u"v2") v2 = control;
            else if (name == u"g2") g2 = control;
            else if (name == u"Label5") Label5.set(ref.index, control);
            else if (name == u"Label7") Label7.set(ref.index, control);
        } else if (const ShapeRow *shape = findRow(shapes(), ref)) {
            ShapeControl::Style style { shape->kind, shape->fillColor, shape->borderColor,
                                        shape->borderWidthPixels };
            auto *control = addControl<ShapeControl>(shape->twips, name, ref.index, style);
            if (name == u"Shape1") Shape1 = control;
            else if (name == u"Shape3") Shape3 = control;
            else if (name == u"Shape4") Shape4 = control;
        } else {
            // A step mark: no caption, no border, transparent, yet it takes clicks.
            const StepRow &step = steps()[size_t(ref.index - 1)];
            const bool firstPath = name == u"Label5";
            auto *mark = addControl<LabelControl>(firstPath ? step.label5 : step.label7, name,
                                                  ref.index, QString(), LabelControl::Style {});
            (firstPath ? Label5 : Label7).set(ref.index, mark);
        }
    }
}

void Form1::createQuestionPanel()
{
    namespace Panel = QuestionPanelDesign;
    // Frame1 starts hidden at its design place; Form_Load later replaces that with its run-time
    // size and position.
    Frame1 = new FrameControl(this, Panel::designPlace,
                              { QString::fromUtf16(Panel::caption), gameFont(Panel::captionPoints),
                                Panel::captionColor });
    Frame1->hide();

    // Windowless controls, front first.
    Shape2 = Frame1->addControl<ShapeControl>(
        Panel::Shape2, QStringLiteral("Shape2"), -1,
        ShapeControl::Style { ShapeControl::Kind::Circle, Panel::Shape2DesignColor, std::nullopt, 1 },
        false);
    for (const Form1Design::ImageRow &row : Panel::images()) {
        const QString name = controlName(row.control);
        auto *image = Frame1->addControl<ImageControl>(row.twips, name, row.control.index,
                                                       pictureOf(row.picture), row.visible);
        if (name == u"Image5") Image5.set(row.control.index, image);
        else if (name == u"Image4") Image4 = image;
        else if (name == u"Image3") Image3 = image;
    }
    Label4 = Frame1->addControl<LabelControl>(Panel::Label4, QStringLiteral("Label4"), -1,
                                              QStringLiteral("Label4"), LabelControl::Style {}, false);
    LabelControl::Style number;
    number.font = gameFont(Panel::textPoints);
    number.foreColor = Panel::textColor;
    number.border = true;
    number.alignment = Qt::AlignHCenter;
    Label1 = Frame1->addControl<LabelControl>(Panel::Label1, QStringLiteral("Label1"), -1, QString(), number);
    LabelControl::Style question = number;
    question.alignment = Qt::AlignLeft;
    question.opaqueDefaultBack = true;
    question.wordWrap = true;
    Label2 = Frame1->addControl<LabelControl>(Panel::Label2, QStringLiteral("Label2"), -1,
                                              QStringLiteral("Label2"), question);

    // Child windows lie above every windowless control; later siblings lie in front.
    for (const Panel::OptionRow &row : Panel::Option1) {
        Option1.set(row.index, new OptionButton(Frame1, row.twips, QStringLiteral("Option1"),
                                                gameFont(Panel::optionPoints), Panel::optionTextColor,
                                                Panel::optionBackColor));
    }
    Command1 = new CommandButton(Frame1, Panel::Command1, QString::fromUtf16(Panel::Command1Caption),
                                 gameFont(Panel::Command1Points));
    Command3 = new CommandButton(Frame1, Panel::Command3, QString::fromUtf16(Panel::Command3Caption),
                                 gameFont(Panel::Command3Points));
    Command3->setEnabled(false);

    // The tab order runs through options 1 to 3, then Command1, then Command3, so Option1 must
    // hold elements 1 to 3.
    setTabOrder(Option1(1), Option1(2));
    setTabOrder(Option1(2), Option1(3));
    setTabOrder(Option1(3), Command1);
    setTabOrder(Command1, Command3);
}

void Form1::connectHandlers()
{
    Image8->onClick = [this] { Image8_Click(); };
    Image9->onClick = [this] { Image9_Click(); };
    Image2->onClick = [this] { Image2_Click(); };
    Image15->onClick = [this] { Image15_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    // The index is captured by value, so each option passes its own number to Option1_Click.
    for (int index = Option1.firstIndex(); index <= Option1.lastIndex(); ++index) {
        QObject::connect(Option1(index), &QAbstractButton::clicked, this,
                         [this, index] { Option1_Click(qint16(index)); });
    }
    QObject::connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    QObject::connect(Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
}

// Reads only the design table and never the window's controls. It starts decoding every visible
// picture at its on-screen pixel size and skips hidden images and rows without a picture.
void Form1::decodeShownPicturesAhead()
{
    for (const Form1Design::ImageRow &row : Form1Design::images()) {
        if (row.visible && row.picture)
            Picture::fromResource(*row.picture).prepare(row.twips.toPixels().size());
    }
}

void Form1::start()
{
    // Form_Load comes first, so the panel's place and the bank are ready before the first paint.
    Form_Load();
    showCentred();
}

void Form1::Form_Load()
{
    // These values replace the panel's design place with the size and position it has while the
    // game runs.
    Frame1->setWidth(17500);
    Frame1->setHeight(8175);
    Frame1->setTop(0);
    Frame1->setLeft(460);
    m_bank.fill();
}

PictureStore &Form1::Form2()
{
    // The picture store is made on first use and then kept for the rest of the window's life.
    if (!m_pictureStore)
        m_pictureStore = std::make_unique<PictureStore>();
    return *m_pictureStore;
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Ignoring every close event keeps the main window from closing by one.
    event->ignore();
}
