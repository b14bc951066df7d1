#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/twips.h"

// The exit dialog's design: places in twips relative to the client area, controls front
// to back. Nothing of it changes at run time, so every load shows exactly this.
namespace Form3Design {

inline constexpr char16_t caption[] = u"ЗАБАВНА ИГРА ЗА 4 КЛАС";
inline constexpr float clientWidth = 9375;
inline constexpr float clientHeight = 5160;

inline constexpr TwipsRect Command2 { 5400, 3840, 1815, 735 };
inline constexpr char16_t Command2Caption[] = u"Не";
inline constexpr TwipsRect Command1 { 1920, 3840, 1815, 735 };
inline constexpr char16_t Command1Caption[] = u"Да";
inline constexpr double buttonPoints = 24;

inline constexpr TwipsRect Label1 { 1080, 2520, 7455, 615 };
inline constexpr char16_t Label1Caption[] = u"Желаете ли да излезете от играта?";
inline constexpr double Label1Points = 18;
inline constexpr BgrColor Label1ForeColor = 0x00FFFFFF;

// As wide as the client area and 375 twips taller: its top 360 twips lie above the
// client area, its bottom 15 twips below it.
inline constexpr TwipsRect Image1 { 0, -360, 9375, 5535 };

} // namespace Form3Design
