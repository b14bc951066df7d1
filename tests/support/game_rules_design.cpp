/*
 * Builds, for GameRulesModel, the front-to-back lists of windowless controls for the main window,
 * the question panel and the exit dialog from fixed twip designs and the model's State, plus the
 * design places its click rules use. Small builders (image, label, stepLabel, shape) fill a
 * ShownControl from a few arguments. boardControls and panelControls call them in front-first
 * order, reading the state for captions, visibility, pictures and enabled tokens. The steps table
 * feeds both the step marks and tokenPlace, so a token at k right answers stands on the corner of
 * step mark k.
 */
#include "support/game_rules_model.h"

#include "assets/picture_paths.h"

// The model's own copy of the window designs: every windowless control, front first, with
// its place and look for a state of the rules.

namespace {

using Figure = ShownControl::Figure;
using Kind = ShownControl::Kind;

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
TwipsRect stepMark(int player, int step)
{
    // Row 0 is an empty placeholder, so the count of right answers indexes the table directly. For
    // example, stepMark(0, 4) takes (2400, 6720) and, since 4 lies in 2..6, is 735 by 2415 twips.
    const QPoint at = steps[std::size_t(step)][std::size_t(player)];
    if (player == 0)
        return { float(at.x()), float(at.y()), step >= 2 && step <= 6 ? 735.0f : 495.0f, 2415 };
    return { float(at.x()), float(at.y()), 495, step >= 18 ? 2415.0f : 2175.0f };
}

// The open question panel's place on the main window, in twips. panelPixels converts it, and
// panelChildPixels offsets the panel's children by its pixel corner.
constexpr TwipsRect panel { 460, 0, 17500, 8175 };

constexpr BgrColor white = 0x00FFFFFF;
constexpr BgrColor darkRed = 0x00000080;
constexpr BgrColor panelText = 0x000000C0;
const QString winner = QStringLiteral("ПОБЕДИТЕЛ");

// Fields not set here keep ShownControl's own defaults.
ShownControl image(const QString &name, TwipsRect twips, const QString &picture, bool shown = true)
{
    ShownControl control;
    control.name = name;
    control.kind = Kind::Image;
    control.twips = twips;
    control.picture = picture;
    control.shown = shown;
    return control;
}

// A label in the game's bold font, with a transparent background.
ShownControl label(const QString &name, TwipsRect twips, const QString &caption, double points, BgrColor colour,
                   Qt::Alignment alignment, bool border, bool shown = true)
{
    ShownControl control;
    control.name = name;
    control.kind = Kind::Label;
    control.twips = twips;
    control.caption = caption;
    control.points = points;
    control.foreColor = colour;
    control.alignment = alignment;
    control.border = border;
    control.shown = shown;
    return control;
}

// A step mark: a label with nothing to draw that still takes clicks.
ShownControl stepLabel(int player, int step)
{
    ShownControl control;
    // Player index 0's marks form the Label5 array and index 1's the Label7 array, so stepLabel(1,
    // 3) is "Label7(3)". Index 0 of each array is the winner label that boardControls builds.
    // Caption, colours and visibility keep ShownControl's defaults.
    control.name = QStringLiteral("%1(%2)").arg(player == 0 ? u"Label5" : u"Label7").arg(step);
    control.kind = Kind::Label;
    control.twips = stepMark(player, step);
    return control;
}

ShownControl shape(const QString &name, TwipsRect twips, Figure figure, std::optional<BgrColor> fill,
                   std::optional<BgrColor> outline, int outlinePixels, bool shown = true)
{
    ShownControl control;
    control.name = name;
    control.kind = Kind::Shape;
    control.twips = twips;
    control.figure = figure;
    control.fill = fill;
    control.outline = outline;
    control.outlinePixels = outlinePixels;
    control.shown = shown;
    return control;
}

const QString &lookPicture(int look)
{
    static const QString looks[4] = { PicturePaths::look0, PicturePaths::look1, PicturePaths::look2,
                                      PicturePaths::look3 };
    // qBound clamps a look outside 0..3 to the nearer end, so -1 gives look0 and 5 gives look3.
    // tickTimer2 itself only yields 0..3.
    return looks[std::size_t(qBound(0, look, 3))];
}

const QString &tokenPicture(int player)
{
    return player == 0 ? PicturePaths::tokenPlayer1 : PicturePaths::tokenPlayer2;
}

} // namespace

QPoint GameRulesModel::tokenStart(int player)
{
    // Before its first right answer a token stands here rather than on a step mark; tokenPlace
    // chooses between the two.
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
    // close() raises right only while it is at most lastStep - 1, so k stays within 0..19 and
    // indexes the steps table. For example, player index 1 with three right answers stands at
    // (16440, 7200).
    const int k = m_state.right[std::size_t(player)];
    return k == 0 ? tokenStart(player) : stepPlace(player, k);
}

QRect GameRulesModel::panelPixels()
{
    return panel.toPixels();
}

QRect GameRulesModel::panelChildPixels(const QString &name, int index)
{
    // The child's twip rectangle is converted to pixels on its own and then shifted by the panel's
    // pixel corner, giving the main-window pixels that reach compares against.
    return panelChildTwips(name, index).toPixels().translated(panelPixels().topLeft());
}

TwipsRect GameRulesModel::panelChildTwips(const QString &name, int index)
{
    // Option1 rows are 1320 twips apart: index 1 gives y 2640, index 2 gives 3960 and index 3
    // gives 5280, matching the panel design. Any name other than Option1 or Command1 falls through
    // to Command3's rectangle.
    if (name == u"Option1")
        return { 1800, float(2640 + (index - 1) * 1320), 14895, 975 };
    if (name == u"Command1")
        return { 4560, 6840, 7455, 855 };
    return { 13320, 6840, 1935, 855 };
}

std::vector<ShownControl> GameRulesModel::boardControls() const
{
    const State &s = m_state;
    std::vector<ShownControl> order;
    // Pushes one player's marks from step from down to step downTo, so higher steps lie in front
    // of lower ones.
    const auto stepMarks = [&order](int player, int from, int downTo) {
        for (int k = from; k >= downTo; --k)
            order.push_back(stepLabel(player, k));
    };
    const auto token = [this, &s](int player) {
        const QPoint at = tokenPlace(player);
        const QSize size = tokenSize(player);
        ShownControl control = image(player == 0 ? QStringLiteral("Image8") : QStringLiteral("Image9"),
                                     { float(at.x()), float(at.y()), float(size.width()), float(size.height()) },
                                     tokenPicture(player));
        // A disabled token stays in the list and still takes clicks; only its enabled flag
        // changes, and reachOnBoard gives it no rule.
        control.enabled = s.tokenEnabled[std::size_t(player)];
        return control;
    };
    const auto score = [](int count) { return QString::number(count); };
    using namespace PicturePaths;

    order.push_back(label(QStringLiteral("Label6"), { 17520, 9480, 735, 375 }, QStringLiteral("изход"), 9.75, white,
                          Qt::AlignHCenter, false));
    // Player index 1's token goes in front of index 0's, and both lie in front of every step mark,
    // so a click on a token standing on a mark reaches the token.
    order.push_back(token(1));
    order.push_back(token(0));
    stepMarks(1, 19, 19);
    stepMarks(0, 19, 19);
    order.push_back(label(QStringLiteral("v2"), { 12120, 9600, 1005, 615 }, score(s.right[1]), 24, white,
                          Qt::AlignHCenter, true));
    order.push_back(label(QStringLiteral("g2"), { 12120, 8880, 1005, 615 }, score(s.wrong[1]), 24, darkRed,
                          Qt::AlignHCenter, true));
    order.push_back(label(QStringLiteral("v1"), { 6000, 9600, 1000, 615 }, score(s.right[0]), 24, 0x00008000,
                          Qt::AlignHCenter, true));
    order.push_back(label(QStringLiteral("g1"), { 6000, 8880, 1000, 615 }, score(s.wrong[0]), 24, darkRed,
                          Qt::AlignHCenter, true));
    order.push_back(image(QStringLiteral("Image16"), { 8520, 1560, 2055, 2655 }, pointer));
    order.push_back(image(QStringLiteral("Image15"), { 17640, 9840, 525, 435 }, wrongMark));
    // Player index 1's marks are split around the right and wrong pictures: 18 down to 4 here,
    // then 3 down to 1 after Image11.
    stepMarks(1, 18, 4);
    order.push_back(image(QStringLiteral("Image14"), { 13080, 9600, 765, 705 }, rightMark));
    order.push_back(image(QStringLiteral("Image13"), { 13080, 8880, 645, 585 }, wrongMark));
    order.push_back(image(QStringLiteral("Image12"), { 5280, 9600, 765, 705 }, rightMark));
    order.push_back(image(QStringLiteral("Image11"), { 5400, 8880, 645, 585 }, wrongMark));
    stepMarks(1, 3, 1);
    order.push_back(label(QStringLiteral("Label7(0)"), { 13920, 5880, 3975, 615 }, winner, 24, white,
                          Qt::AlignHCenter, true, s.winnerShown[1]));
    stepMarks(0, 18, 1);
    order.push_back(label(QStringLiteral("Label5(0)"), { 1440, 6240, 3495, 615 }, winner, 24, white,
                          Qt::AlignLeft, true, s.winnerShown[0]));
    order.push_back(shape(QStringLiteral("Shape4"), { 11760, 8640, 2175, 1815 }, Figure::RoundedRectangle,
                          0x00FF8080, 0x00000040, 15));
    order.push_back(shape(QStringLiteral("Shape3"), { 5160, 8640, 2175, 1815 }, Figure::RoundedRectangle,
                          0x0080C0FF, 0x00000040, 15));
    // The picture path is empty while no turn is shown (turnIndicator -1).
    order.push_back(image(QStringLiteral("Image10"), { 8880, 5280, 1095, 2175 },
                          s.turnIndicator < 0 ? QString() : tokenPicture(s.turnIndicator)));
    // Has no fill and no outline. Its size, 18375 by 3855 twips, is the area tickTimer1 uses to
    // bound Image2's place.
    order.push_back(shape(QStringLiteral("Shape1"), { 240, 240, 18375, 3855 }, Figure::Rectangle, std::nullopt,
                          std::nullopt, 1));
    order.push_back(image(QStringLiteral("Image6"), { 7200, 6960, 4695, 2655 }, openBook));
    // The place comes from the last tickTimer1 draws and the picture from the last tickTimer2
    // look. roamingShown is set by tokenClick and cleared by close.
    order.push_back(image(QStringLiteral("Image2"), { float(s.roamingLeft), float(s.roamingTop), 1260, 1530 },
                          lookPicture(s.look), s.roamingShown));
    order.push_back(image(QStringLiteral("Image1(1)"), { 0, 0, 19440, 10500 }, overlay));
    static const QString backgrounds[3] = { board, backgroundA, backgroundB };
    // Two full-size pictures are the back-most controls. Background 0 is the design board; confirm
    // sets 1 or 2, and the index is clamped here to 0..2.
    order.push_back(image(QStringLiteral("Image1(0)"), { 0, 0, 19440, 10500 },
                          backgrounds[std::size_t(qBound(0, s.background, 2))]));
    return order;
}

// Option1, Command1 and Command3 are not listed: they are child windows, which reachInPanel finds
// by their rectangles.
std::vector<ShownControl> GameRulesModel::panelControls() const
{
    const State &s = m_state;
    using namespace PicturePaths;
    std::vector<ShownControl> order;
    static constexpr BgrColor holderDesignColour = 0x00800000;
    // Index 0's colour matches Shape3's fill and index 1's matches Shape4's, the rounded boxes
    // behind each side's score labels.
    static constexpr BgrColor playerColour[2] = { 0x0080C0FF, 0x00FF8080 };
    // Shape2 is listed as not shown; only its fill follows colourHolder, with the design colour
    // while that is -1.
    order.push_back(shape(QStringLiteral("Shape2"), { 480, 1560, 495, 495 }, Figure::Circle,
                          s.colourHolder < 0 ? holderDesignColour : playerColour[s.colourHolder], std::nullopt, 1,
                          false));
    // Image5(n) stands beside option row n and shows when pointer[n - 1] is set, which confirm
    // does for the right answer.
    order.push_back(image(QStringLiteral("Image5(3)"), { 360, 4920, 1605, 1920 }, pointer, s.pointer[2]));
    order.push_back(image(QStringLiteral("Image5(2)"), { 480, 3720, 1485, 1800 }, pointer, s.pointer[1]));
    order.push_back(image(QStringLiteral("Image5(1)"), { 480, 2400, 1365, 1680 }, pointer, s.pointer[0]));
    // Image5(0) shows the player-1 token picture until a catch, then the look that was caught.
    order.push_back(image(QStringLiteral("Image5(0)"), { 360, 1440, 1245, 1065 },
                          s.caughtLook < 0 ? tokenPlayer1 : lookPicture(s.caughtLook), s.caughtShown));
    order.push_back(image(QStringLiteral("Image4"), { 2400, 6720, 1365, 1065 }, wrongMark, s.wrongMark));
    order.push_back(image(QStringLiteral("Image3"), { 2040, 6720, 1365, 1185 }, rightMark, s.rightMark));
    // Label4 carries the verdict text, "da" or "ne", but is listed hidden, so its size and colour
    // are given as zero.
    order.push_back(label(QStringLiteral("Label4"), { 600, 6840, 975, 735 }, s.verdict, 0, 0, Qt::AlignLeft, false,
                          false));
    order.push_back(label(QStringLiteral("Label1"), { 240, 600, 1455, 735 }, s.number, 24, panelText,
                          Qt::AlignHCenter, true));
    // The question label sets word wrap and a button-face background on top of what label() gives.
    ShownControl question = label(QStringLiteral("Label2"), { 1800, 600, 14895, 1815 }, s.questionText, 24,
                                  panelText, Qt::AlignLeft, true);
    question.wordWrap = true;
    question.buttonFaceBack = true;
    order.push_back(question);
    return order;
}

std::vector<ShownControl> GameRulesModel::dialogControls()
{
    // The exit dialog does not depend on State: its question label lies in front of its background
    // picture, which starts 360 twips above the client area.
    return {
        label(QStringLiteral("Label1"), { 1080, 2520, 7455, 615 }, QStringLiteral("Желаете ли да излезете от играта?"),
              18, white, Qt::AlignLeft, false),
        image(QStringLiteral("Image1"), { 0, -360, 9375, 5535 }, PicturePaths::exitBackground),
    };
}
