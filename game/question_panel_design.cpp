/*
 * Lists the question panel's six images as design rows in twips, kept in a static table that is
 * built once and returned as a span.
 */
#include "game/question_panel_design.h"

#include "assets/picture_paths.h"

#include <array>

namespace QuestionPanelDesign {

// Command1_Click shows pointer Image5(k) for right option k. Image2_Click gives member 0 the
// caught picture, and Command3_Click hides all four.
std::span<const ImageRow> images()
{
    using namespace PicturePaths;
    // name, index | Left, Top, Width, Height | picture at start | shown
    static const std::array<ImageRow, 6> rows { {
        { { "Image5", 3 }, { 360, 4920, 1605, 1920 }, &pointer,      false },
        { { "Image5", 2 }, { 480, 3720, 1485, 1800 }, &pointer,      false },
        { { "Image5", 1 }, { 480, 2400, 1365, 1680 }, &pointer,      false },
        { { "Image5", 0 }, { 360, 1440, 1245, 1065 }, &tokenPlayer1, true },
        { { "Image4" },    { 2400, 6720, 1365, 1065 }, &wrongMark,   true },
        { { "Image3" },    { 2040, 6720, 1365, 1185 }, &rightMark,   true },
    } };
    return rows;
}

} // namespace QuestionPanelDesign
