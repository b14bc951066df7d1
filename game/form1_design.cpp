/*
 * Supplies the main window's design as constant tables: the images, labels and shapes with their
 * twips rectangles and start-up state, the 19 positions of both paths' step marks, and the
 * stacking order. Each accessor fills a function-local static on its first call and returns a span
 * over it, so the data lasts for the whole run. The image, label and shape rows are listed in the
 * same relative order that frontToBack gives those controls.
 */
#include "game/form1_design.h"

#include "assets/picture_paths.h"

#include <array>
#include <vector>

namespace Form1Design {

namespace {

// Horizontal flags only; no row sets a vertical alignment.
constexpr Qt::Alignment centred = Qt::AlignHCenter;
constexpr Qt::Alignment leftAligned = Qt::AlignLeft;

} // namespace

// Image10 starts with no picture: startTurn gives it the clicked token's picture and
// Command3_Click empties it again. Image2, the roaming picture, starts hidden and is shown by a
// token click. Image1(0) and Image1(1) share one rectangle, with member 1 stacked in front.
std::span<const ImageRow> images()
{
    using namespace PicturePaths;
    // name, index | Left, Top, Width, Height | picture at start | shown
    static const std::array<ImageRow, 13> rows { {
        { { "Image9" },     { 10680, 1680, 1035, 2175 },   &tokenPlayer2, true },
        { { "Image8" },     { 7680, 1680, 1095, 2415 },    &tokenPlayer1, true },
        { { "Image16" },    { 8520, 1560, 2055, 2655 },    &pointer,      true },
        { { "Image15" },    { 17640, 9840, 525, 435 },     &wrongMark,    true },
        { { "Image14" },    { 13080, 9600, 765, 705 },     &rightMark,    true },
        { { "Image13" },    { 13080, 8880, 645, 585 },     &wrongMark,    true },
        { { "Image12" },    { 5280, 9600, 765, 705 },      &rightMark,    true },
        { { "Image11" },    { 5400, 8880, 645, 585 },      &wrongMark,    true },
        { { "Image10" },    { 8880, 5280, 1095, 2175 },    nullptr,       true },
        { { "Image6" },     { 7200, 6960, 4695, 2655 },    &openBook,     true },
        { { "Image2" },     { 12240, 840, 1260, 1530 },    &look0,        false },
        { { "Image1", 1 },  { 0, 0, 19440, 10500 },        &overlay,      true },
        { { "Image1", 0 },  { 0, 0, 19440, 10500 },        &board,        true },
    } };
    return rows;
}

// The exit and score labels show from the start. Each path's member 0, Label5(0) or Label7(0),
// starts hidden, and scoreAnswer shows it on the first confirm after that player's right count has
// reached 19.
std::span<const LabelRow> labels()
{
    // name, index | Left, Top, Width, Height | caption | points | text colour | alignment | border | shown
    static const std::array<LabelRow, 7> rows { {
        { { "Label6" },    { 17520, 9480, 735, 375 },  u"изход",     9.75, 0x00FFFFFF, centred,     false, true },
        { { "v2" },        { 12120, 9600, 1005, 615 }, u"0",         24,   0x00FFFFFF, centred,     true,  true },
        { { "g2" },        { 12120, 8880, 1005, 615 }, u"0",         24,   0x00000080, centred,     true,  true },
        { { "v1" },        { 6000, 9600, 1000, 615 },  u"0",         24,   0x00008000, centred,     true,  true },
        { { "g1" },        { 6000, 8880, 1000, 615 },  u"0",         24,   0x00000080, centred,     true,  true },
        { { "Label7", 0 }, { 13920, 5880, 3975, 615 }, u"ПОБЕДИТЕЛ", 24,   0x00FFFFFF, centred,     true,  false },
        { { "Label5", 0 }, { 1440, 6240, 3495, 615 },  u"ПОБЕДИТЕЛ", 24,   0x00FFFFFF, leftAligned, true,  false },
    } };
    return rows;
}

// Shape3 and Shape4 are the score panels. startTurn copies the clicked player's panel fill into
// the question panel, and Command3_Click finds the player by comparing Shape2's fill with
// Shape3's, so these two fills must differ. Shape1 has no fill or outline colour. Timer1_Timer
// takes its size less Image2's as the roaming range: 18375 - 1260 = 17115 twips across and 3855 -
// 1530 = 2325 down.
std::span<const ShapeRow> shapes()
{
    using Kind = ShapeControl::Kind;
    // name | Left, Top, Width, Height | shape | fill | outline | outline width (pixels)
    static const std::array<ShapeRow, 3> rows { {
        { { "Shape4" }, { 11760, 8640, 2175, 1815 }, Kind::RoundedRectangle, 0x00FF8080, 0x00000040, 15 },
        { { "Shape3" }, { 5160, 8640, 2175, 1815 },  Kind::RoundedRectangle, 0x0080C0FF, 0x00000040, 15 },
        { { "Shape1" }, { 240, 240, 18375, 3855 },   Kind::Rectangle,        std::nullopt, std::nullopt, 1 },
    } };
    return rows;
}

// Row k gives the rectangles of Label5(k) and Label7(k), the marks of player 1 and player 2.
// scoreAnswer moves the token to the Left and Top of the mark indexed by the new right count, so
// after three right answers player 1's token stands at 1800, 7080. The marks' sizes never move a
// token.
std::span<const StepRow> steps()
{
    // step | Label5(step): Left, Top, Width, Height | Label7(step): Left, Top, Width, Height
    static const std::array<StepRow, 19> rows { {
        { 1,  { 480, 7440, 495, 2415 },  { 17640, 7680, 495, 2175 } },
        { 2,  { 1200, 7320, 735, 2415 }, { 17040, 7560, 495, 2175 } },
        { 3,  { 1800, 7080, 735, 2415 }, { 16440, 7200, 495, 2175 } },
        { 4,  { 2400, 6720, 735, 2415 }, { 15960, 6960, 495, 2175 } },
        { 5,  { 2880, 6480, 735, 2415 }, { 15360, 6720, 495, 2175 } },
        { 6,  { 3480, 6120, 735, 2415 }, { 14760, 6480, 495, 2175 } },
        { 7,  { 4200, 5880, 495, 2415 }, { 14280, 6240, 495, 2175 } },
        { 8,  { 4680, 5640, 495, 2415 }, { 13800, 5760, 495, 2175 } },
        { 9,  { 5160, 5280, 495, 2415 }, { 13440, 5400, 495, 2175 } },
        { 10, { 5520, 4920, 495, 2415 }, { 13080, 5040, 495, 2175 } },
        { 11, { 6000, 4560, 495, 2415 }, { 12480, 4680, 495, 2175 } },
        { 12, { 6480, 4080, 495, 2415 }, { 12000, 4320, 495, 2175 } },
        { 13, { 6960, 3720, 495, 2415 }, { 11640, 3840, 495, 2175 } },
        { 14, { 7200, 3360, 495, 2415 }, { 11280, 3480, 495, 2175 } },
        { 15, { 7560, 2880, 495, 2415 }, { 10920, 3120, 495, 2175 } },
        { 16, { 7800, 2520, 495, 2415 }, { 10560, 2760, 495, 2175 } },
        { 17, { 8040, 2160, 495, 2415 }, { 10320, 2400, 495, 2175 } },
        { 18, { 7560, 1680, 495, 2415 }, { 10680, 1680, 495, 2415 } },
        { 19, { 8040, 1680, 495, 2415 }, { 10920, 1560, 495, 2415 } },
    } };
    return rows;
}

// Holds 61 references: one for each control in the tables above, plus step marks 1 to 19 of both
// paths.
std::span<const ControlRef> frontToBack()
{
    // C++ runs this initialisation only once, even when first calls overlap; every later call
    // returns the same vector.
    static const std::vector<ControlRef> order = [] {
        std::vector<ControlRef> refs;
        const auto add = [&refs](const char *name, int index = -1) { refs.push_back({ name, index }); };
        // Adds name(from), name(from - 1) and so on down to name(downTo) inclusive, so a higher
        // step mark lies in front of a lower one. From 18 down to 4 that is 15 references.
        const auto addSteps = [&add](const char *name, int from, int downTo) {
            for (int k = from; k >= downTo; --k)
                add(name, k);
        };
        add("Label6");
        add("Image9");
        add("Image8");
        // Step 19 of both paths lies in front of the score labels and every other step mark.
        add("Label7", 19);
        add("Label5", 19);
        add("v2");
        add("g2");
        add("v1");
        add("g1");
        add("Image16");
        add("Image15");
        addSteps("Label7", 18, 4);
        // Player 2's marks 18 to 4 lie in front of the score marks Image14 to Image11, and marks 3
        // to 1 lie behind them. All of player 1's marks lie further back.
        add("Image14");
        add("Image13");
        add("Image12");
        add("Image11");
        addSteps("Label7", 3, 1);
        add("Label7", 0);
        addSteps("Label5", 18, 1);
        add("Label5", 0);
        add("Shape4");
        add("Shape3");
        add("Image10");
        add("Shape1");
        add("Image6");
        // The roaming picture lies behind Image6, Image10 and Shape1, and in front of the board
        // and its overlay only.
        add("Image2");
        add("Image1", 1);
        add("Image1", 0);
        return refs;
    }();
    return order;
}

} // namespace Form1Design
