#pragma once

#include "game/form1_design.h"

// The question panel's design: places in twips relative to the panel's top-left corner.
namespace QuestionPanelDesign {

using Form1Design::ControlRef;
using Form1Design::ImageRow;

inline constexpr TwipsRect designPlace { -120, 840, 18615, 8295 };
inline constexpr char16_t caption[] = u"Въпроси";
inline constexpr double captionPoints = 24;
inline constexpr BgrColor captionColor = 0x000000C0;

inline constexpr BgrColor textColor = 0x000000C0; // Label1, Label2
inline constexpr double textPoints = 24;

inline constexpr TwipsRect Shape2 { 480, 1560, 495, 495 };
inline constexpr BgrColor Shape2DesignColor = 0x00800000;

inline constexpr TwipsRect Label1 { 240, 600, 1455, 735 };
inline constexpr TwipsRect Label2 { 1800, 600, 14895, 1815 };
inline constexpr TwipsRect Label4 { 600, 6840, 975, 735 };

struct OptionRow
{
    int index;
    TwipsRect twips;
};
inline constexpr OptionRow Option1[] = {
    { 1, { 1800, 2640, 14895, 975 } },
    { 2, { 1800, 3960, 14895, 975 } },
    { 3, { 1800, 5280, 14895, 975 } },
};
inline constexpr double optionPoints = 24;
inline constexpr BgrColor optionTextColor = 0x00800000;
inline constexpr BgrColor optionBackColor = 0x00FFFFFF;

inline constexpr TwipsRect Command1 { 4560, 6840, 7455, 855 };
inline constexpr char16_t Command1Caption[] = u"Потвърди";
inline constexpr double Command1Points = 24;
inline constexpr TwipsRect Command3 { 13320, 6840, 1935, 855 };
inline constexpr char16_t Command3Caption[] = u"затвори";
inline constexpr double Command3Points = 13.5;

// The panel's images, front first; they lie behind Shape2 and in front of the labels.
std::span<const ImageRow> images();

} // namespace QuestionPanelDesign
