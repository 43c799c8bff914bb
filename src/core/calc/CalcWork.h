#pragma once
// The working state every member engine shares: what the engine computes (type and floor), the
// values of the member being computed, the three work records, and the lists the member closes
// fill and the result writers read. The records are large: keep a CalcWork on the heap.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Formula.h"
#include "core/calc/CalcRecords.h"
#include "core/lists/LstRecords.h"
#include "core/shiyo/ShiyoData.h"

namespace tesk {

// The member types of the calculation, as the run and its files number them.
enum MemberType : int32_t {
    kMemberFooting = 1,
    kMemberBaseColumn = 2,
    kMemberColumn = 3,
    kMemberGirder = 4,
    kMemberRPlate = 5,
    kMemberSlab = 6,
    kMemberWall = 7,
    kMemberStair = 8,
    kMemberZatsu1 = 9,
    kMemberZatsu2 = 10,
    kMemberZatsu3 = 11,
};
inline constexpr int kMemberTypeCount = 11;

inline constexpr int kMiscGroups = 3;     // miscellaneous groups 1..3
inline constexpr int kGradeColumns = 10;  // grade columns 0..9 of the bar tables
inline constexpr int kOutlineSlots = 20;  // outline points per row of the slab outline work
inline constexpr int32_t kNoOutlinePoint = 9999;
inline constexpr int32_t kOutlineCorner = 5555;

// The values of the member being computed. Every one of them starts again from these defaults
// before an engine runs (ResetMemberWork); an engine adds here what it fills per member.
struct MemberWork {
    std::string MemberName;  // string[6]
    std::string UpperColumnName;
    int32_t MemberIndex = 0;
    int32_t MemberPieces = 0;
    int32_t RowNo = 0;  // next free bar row of MemoWork
    int32_t PointIndex = 0;
    int32_t SpanLineNo = 0;
    float FootingA = 0, FootingB = 0, FootingBaseHeight = 0, FootingSlopeHeight = 0;
    float SizeX = 0, SizeY = 0, ColumnHeight = 0, HoopSizeX = 0, HoopSizeY = 0;
    float GirderDepthAbove = 0, GirderDepthBelow = 0;
    float GirderA = 0, GirderB = 0, GirderE = 0, GirderF = 0, SpanL = 0;
    int32_t GirderSpanIndex = 0, GirderStartNode = 0, GirderEndNode = 0;
    float SlabA = 0, SlabS = 0, SlabL = 0;
    float WallH = 0, WallG1 = 0;
    int32_t WallSpanIndex = 0, WallStartNode = 0, WallEndNode = 0;
    // The outline work of slabs and pressure slabs.
    std::array<std::array<int32_t, kOutlineSlots>, 2> OutlinePoints = [] {
        std::array<std::array<int32_t, kOutlineSlots>, 2> rows;
        for (auto& row : rows) row.fill(kNoOutlinePoint);
        return rows;
    }();
    std::array<int32_t, 4> OutlineCorners{kOutlineCorner, kOutlineCorner, kOutlineCorner, kOutlineCorner};
    uint8_t RecalcPass = 0, WallGirderPass = 0, StripFootingPass = 0;
    std::string StartNodeMemberName, EndNodeMemberName;
    // The strip-footing work.
    float StripLength = 0, StripGrossLength = 0, StripGirderWidth = 0, StripClearLength = 0;
    float StripGirderDepth = 0, StripGirderConcrete = 0, StripLevelDiff = 0, StripMeanLevel = 0;
    // The length texts' work.
    std::string HonsuMarkers;  // "N0".."N9" met by the last EvalLengthText, at most 20 characters
};

// Member values that the engines set before each use: a reset leaves them as they are.
struct MemberSetup {
    int32_t ShiyoKind = 0;                             // ShiyoPage code 1..9
    int32_t ShiyoSet = 0;                              // shiyo 0..4
    int32_t KikakuNo = 0;                              // grade column 1..9, 0 = 規格なし
    int32_t BarSide = 1;                               // 1 top, 2 foot: which depth "g" takes
    std::array<int32_t, kGradeColumns> GasFromRow{};   // welded from this diameter row on
    std::array<std::string, kGradeColumns> LapText{};  // string[5]
    AddPartBlock AddPart;                              // the member's added lines
    uint8_t CentreOutBars = 0;                         // slabs: bars are counted from the centre line
    std::string CentreOutTolerance;                    // a length in m
    float GirderLetterH = 0, GirderLetterA = 0, GirderLetterW = 0, LetterCG = 0;
    float SlabLetterG = 0;  // spent by the first length text that uses "g"
    float WallG2 = 0, WallLetterJ = 0;
    int32_t GirderNo = 0;  // the girder's number negated
    int32_t WallNo = 0;
    int32_t EGExtra = 0;  // quarter metres the girder bar rows add to a special-spec bar
    int32_t EGPlace = 0;  // 1: after the formula
    // Grade names of the member's rule, grade columns 1..9 ([0] unused); ground beams use
    // the second list.
    std::array<std::string, kGradeColumns> SpecGrade, GroundBeamGrade;
};

// The frame's state: the engine's type and floor, the member values, the work records and the
// result lists of one engine run.
struct CalcWork {
    int32_t CalcType = 0;   // MemberType being computed
    int32_t CalcFloor = 0;  // 1 = foundation
    MemberWork Member;
    MemberSetup Setup;
    TFormula Formula1;                 // the evaluator of every length text and formula
    const ShiyoData* Shiyo = nullptr;  // the run's shiyo; without it no symbol is known

    MemoBlock MemoWork;
    MemberSubRecord SubWork;
    MemberTotalRecord TotalWork;
    MemberTotalRecord MiscGroupTotals;

    std::vector<MemoBlock> MemoList;
    std::vector<MemberSubRecord> SubList;
    std::vector<MemberTotalRecord> TotalList;                    // one record per member name
    std::array<std::vector<MemoBlock>, kMiscGroups> ZMemoLists;  // [n - 1]: group n
    std::array<std::vector<MemberSubRecord>, kMiscGroups> ZSubLists;
    std::array<std::vector<MemberTotalRecord>, kMiscGroups> ZTotalLists;

    std::vector<Level1Record> Level1List;
    std::vector<Level2Record> Level2List;    // FG for girders, S for slabs, else all
    std::vector<Level2Record> Level2ListFB;  // FB for girders, Do for slabs
    std::vector<Level2Record> Level2ListG;
    std::vector<Level2Record> Level2ListB;

    BukkenMainRecord BukkenMainData;

    std::vector<HonsuNumberRecord> HonsuList;
    std::vector<SpecialSpecBarRecord> SpecialSpecList;

    // The wall slits of the floor; the option entries of walls add theirs.
    WallSlitDetailRecord WallSlitDetail;
    std::vector<WallSlitLengthRecord> WallSlitLengthList;
    std::vector<WallSlitDetailRecord> WallSlitDetailList;
};

}  // namespace tesk
