#pragma once
// The dress of the member-list window's grids for one member type: their shapes (the fixed
// header row and caption column included), the captions of the header row and the caption
// column, the default cell sizes, and which of the shared grids, panels and switches the
// type's page holds. The window applies these; nothing here knows a widget.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lists/LstNavigation.h"

namespace tesk {

// Size, cut-out, rebar and extra grid of a type; 0 x 0 where the type has none.
struct LstGridShapes {
    GridSize Size, SizeE, Iron, Extra;
};
LstGridShapes SetLstGridSizes(int32_t lstKind);

// The captions of one grid. Top is row 0 by column, Left column 0 by row, both as long as
// the shape; the corner cell (0, 0) is Top[0] and Left[0] alike. A grid whose captions are
// not written keeps those of the type shown before.
struct LstGridCaptions {
    GridSize Shape;
    bool Written = false;
    std::vector<std::string> Top, Left;
    bool HideTopRow = false;             // row 0 has height 0
    bool HideLeftColumn = false;         // column 0 has width 0
    std::vector<int32_t> HiddenColumns;  // body columns of width 0
};

enum LstGridId : int32_t { kSizeGrid, kSizeEGrid, kIronGrid, kExtraGrid };

// The captions of the twelve bar-grid rows of slabs and pressure slabs.
inline constexpr std::array<const char*, 12> kSlabBarRowCaptions = {
    "短.上", "*", "短.下", "*", "st巾止", "長.上", "*", "長.下", "*", "st巾止", "短.肩", "長.肩"};

// The captions of grid `grid` for `lstKind`.
LstGridCaptions GridCaptionsOf(int32_t lstKind, int32_t grid);

// The additional-part grids (grid 1 concrete, 2 formwork, 3 bars): 6 columns x 11 rows, the
// header row by column and the line numbers " 1" .. " 10" of column 0.
inline constexpr int32_t kAddGridRows = 11, kAddGridCols = 6;
std::array<std::string, kAddGridCols> AddGridHeader(int32_t grid);
std::string AddLineNumber(int32_t line);

// What SetLstGridCaptions does besides the grid captions.
struct LstCaptionSwitches {
    bool FloorBoxesEnabled = false;  // cbLstFloor, cbCopyFl, btUp: per-floor types only
    bool FloorBoxesShown = false;    // else cbLstFloor, cbCopyFl, bbDown, bbUp, Label36/37 width 0
    bool HoopGroupsEnabled = false;  // rgCHoop, rgGHoop, rgHabaRange
    bool StrEnabled = false;         // rgStr
    bool WallEnabled = false;        // rgWall
};
LstCaptionSwitches CaptionSwitchesOf(int32_t lstKind);

// The header of the openings grid of slabs and pressure slabs (columns 0..6) and its line
// numbers "1" .. "5".
inline constexpr std::array<const char*, 7> kOpeningGridHeader = {" No",    "Ｘｻｲｽﾞ", "Ｙｻｲｽﾞ", "位置",
                                                                  "コ控除", "型控除", "鉄控除"};

// The six read-only zone labels over the picture panel of slabs and pressure slabs, placed
// in a panel of client size width x height.
struct ZoneLabel {
    const char* Name;  // edShow2 .. edShow6, edShow13
    int32_t Left, Top, Width, Height;
    std::string Text;
};
std::array<ZoneLabel, 6> SlabZoneLabels(int32_t width, int32_t height);

// Default cell sizes of grid `grid` (LstGridId) of `lstKind`, in pixels, from the client size
// of the grid and of the panel that holds it; nullopt where the grid is not sized (no shape,
// or the extra grid of base columns).
struct CellSize {
    int32_t ColWidth = 0, RowHeight = 0;
    bool operator==(const CellSize&) const = default;
};
struct ClientSize {
    int32_t Width = 0, Height = 0;
};
std::optional<CellSize> DefaultCellSize(int32_t lstKind, int32_t grid, ClientSize gridClient,
                                        ClientSize parentClient);

// Column widths 0..5 of additional-part grid `grid` in a panel of client width `parentWidth`;
// the memo shown hides the result column, else the memo column is hidden.
std::array<int32_t, kAddGridCols> AddGridColumnWidths(int32_t grid, int32_t parentWidth, bool memoShown);
inline constexpr int32_t kAddGridRowHeight = 20;

// A joint marker of the additional part shown for its input-defaults flag.
struct JointMarker {
    const char* Name;  // pnJointL, pnJointS, pnJointW, pnJointH, pnJoint
    int32_t Offset;    // right of the middle of the bars grid's formula column
};

// The type's page: which shared grids and panels it holds and how its switches look.
struct LstPanelLayout {
    bool Size = false, SizeE = false, Iron = false;  // the extra grid is never shown
    bool Below = false;                              // pnBelow with cbBelow
    bool Hoop = false, HoopColumnRows = false;       // the hoop matrix; its rows 1..4
    bool Nbase = false;                              // the continuous-footing name box
    bool CHoop = false, GHoop = false, HabaRange = false, Str = false, Wall = false;
    std::array<bool, 3> Pictures{};  // pbPic1..3
    bool KataSNote = false, VoidNote = false;
    bool LinkBox = false;       // cbCBEqual and its "?" button
    bool SameAsColumn = false;  // btnBColumn
    bool EraseEnabled = true;   // bnErase
    int32_t SectionWidth = 51;  // edSection
    const char* GHoopCaption = "";
    std::vector<JointMarker> Markers;
};
// `jointFlags` are the input defaults' joint check boxes; the continuous-footing name shows
// only in the wall-type structure mode.
LstPanelLayout LayoutLstPanels(int32_t lstKind, bool wallTypeMode, const std::array<uint8_t, 14>& jointFlags);

}  // namespace tesk
