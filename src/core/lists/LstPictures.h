#pragma once
// The pictures of the member-list window: the footing plan and section, the column section at
// the foot and inside the girder joint, the girder sections at both ends and the middle, and
// one pitch of a void-slab zone. Each routine draws on a canvas the size of its box
// (PageWidth × PageHeight) whose font and brush the box has set to its own; the values are
// taken from the working entry just before, so nothing here keeps state.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/lists/LstRecords.h"

namespace tesk {

struct ListMenu;

inline constexpr Color clNavy = RgbColor(0, 0, 128), clMaroon = RgbColor(128, 0, 0),
                       clTeal = RgbColor(0, 128, 128);

// The font the picture boxes write their sizes in (12 pixels high on the screen).
CanvasFont PictureBoxFont();

struct FootingPicValues {
    float X = 0.1f, Y = 0.1f, H1 = 0.1f, H2 = 0, NegH3 = 0;  // m; zero sizes drawn as 0.1
    int32_t CountBaseX = 0, CountBaseY = 0, CountSkirtX = 0, CountSkirtY = 0, CountHoop = 0;
    float LayerLow = 0.1f, LayerHigh = 0.1f;  // the two layers under the base
    float TopWidth = 0.5f;                    // the flat top of the footing in the section
};

// The bars drawn for a footing row: its two counts, or with a pitch the spaces over `size`
// (m) rounded up, plus one.
int32_t FootingBarCount(const IronRow& row, float size);
FootingPicValues SetFootingPicValues(const FootingLstRecord& footing);
void DrawFootingPlan(Canvas& c, const FootingPicValues& v);
void DrawFootingSection(Canvas& c, const FootingPicValues& v);

struct ColumnPicValues {
    bool Base = false;                      // a base column: it has no joint picture
    int32_t Shape = 0;                      // 1 rectangle, 2 circle, 3 capped rectangle, 4 right trapezoid
    float PicX = 100, PicY = 10, PicZ = 1;  // mm; zero sizes drawn as these
    float PicHoopX = 0, PicHoopY = 0;       // mm; 0 = no hoop size
    float PicRadius = 0;                    // mm, the radius label of a circle
    int32_t BarsA = 0, BarsB = 0, FootBars = 0, HeadBars = 0;
    bool FootHoop = false, JointHoop = false;  // the outer hoop of each picture is entered
    std::array<HoopRow, 2> FootTies{}, JointTies{};
};

// From the column or, on any other page, the base-column working records.
ColumnPicValues SetColumnPicValues(const ListMenu& m);
void DrawColumnSection(Canvas& c, const ColumnPicValues& v);
void DrawColumnJointSection(Canvas& c, const ColumnPicValues& v);

struct GirderPicValues {
    std::array<GirderSection, 3> Sections{};  // A, B, C; zero sizes drawn as 0.1 m
    float TopLevel = 0;
    std::array<IronRow, 3> TopBars{}, BottomBars{}, Stirrups{}, AuxStirrups{};
    IronRow WebBars;
    bool FootingFound = false;  // the continuous footing under the girder
    float FootingWidth = 0, FootingH1 = 0, FootingH2 = 0;
};

// The continuous footing is looked up by name in `footings` on the first floor only; a later
// entry of the same name wins.
GirderPicValues SetGirderPicValues(const GirderLstRecord& girder, const std::string& nunoName, int32_t floor,
                                   const std::vector<FootingLstRecord>& footings);
enum GirderSectionAt : int32_t { kSectionA, kSectionB, kSectionC };
void DrawGirderSection(Canvas& c, const GirderPicValues& v, GirderSectionAt at);

// One pitch of zone 1..6 (1..3 short side, 4..6 long side) with its voids and bars; the
// bracket over the pitch is labelled "@" + `pitchText`. Other zones draw nothing.
void DrawVoidZonePic(Canvas& c, const VoidSlabLstRecord& slab, int32_t zone, std::string_view pitchText);

}  // namespace tesk
