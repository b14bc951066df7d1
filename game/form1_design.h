#pragma once

#include "toolkit/bgr_color.h"
#include "toolkit/shape_control.h"
#include "toolkit/twips.h"

#include <QString>

#include <optional>
#include <span>

// The main window's design as data: every control's place (twips), look and state at
// start-up, and the front-to-back order of the windowless ones.
namespace Form1Design {

inline constexpr char16_t caption[] = u"ЗАБАВНА ИГРА ЗА 4 КЛАС";
inline constexpr float clientWidth = 18960;
inline constexpr float clientHeight = 10560;

struct ControlRef
{
    const char *name;
    int index = -1; // -1: not a member of a control array
};

struct ImageRow
{
    ControlRef control;
    TwipsRect twips;
    const QString *picture; // null: no picture
    bool visible;
};

struct LabelRow
{
    ControlRef control;
    TwipsRect twips;
    const char16_t *caption;
    double points;
    BgrColor foreColor;
    Qt::Alignment alignment;
    bool border;
    bool visible;
};

struct ShapeRow
{
    ControlRef control;
    TwipsRect twips;
    ShapeControl::Kind kind;
    std::optional<BgrColor> fillColor;
    std::optional<BgrColor> borderColor;
    int borderWidthPixels;
};

// Step k of a path: where a token stands after k right answers.
struct StepRow
{
    int step;
    TwipsRect label5;
    TwipsRect label7;
};

std::span<const ImageRow> images();
std::span<const LabelRow> labels();
std::span<const ShapeRow> shapes();
std::span<const StepRow> steps();
// Front first. Step marks of both paths are listed one by one.
std::span<const ControlRef> frontToBack();

inline constexpr int timer1Interval = 900;
inline constexpr int timer2Interval = 500;

} // namespace Form1Design
