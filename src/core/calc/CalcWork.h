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
#include "core/calc/CalcRunNotes.h"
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
inline constexpr int kStirrupZones = 3;  // start, centre and end of a girder member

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
    // A girder's letters: width, depth, E and F of the centre section, clear length.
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

    // The line member's outline and the analysis of its ends (girder members and wall
    // elements). Points of an outline: 0 start and 3 end of face A, 7 start and 4 end of face
    // B; 1, 2, 5, 6 copy 0, 3, 4, 7.
    int32_t LineMemberMode = 1;                                                    // 1 girder, 2 wall element
    int32_t FirstSpan = 0, LastSpan = 0, StartPoint = 0, EndPoint = 0;             // width: GirderA
    std::string StartNodeName, EndNodeName, StartNodeNameAbove, EndNodeNameAbove;  // string[6]
    int32_t StartNodeKind = 0, EndNodeKind = 0;  // 1 footing or strip-footing node, 2 column
    float StartPointHeight = 0, EndPointHeight = 0, BottomLevelStart = 0, BottomLevelEnd = 0;
    float GroundWorkThickness = 0, LevellingThickness = 0;
    std::string StripFootingName;
    float StripFootingWidth = 0, StripFootingHeight = 0, StripFootingUpper = 0;
    float StripRubbleThickness = 0, StripLevellingThickness = 0, StripGroundWorkThickness = 0;
    float PlanBelowThickness = 0;
    // The wall element the wall engine outlines (mode 2).
    int32_t WallElementSpan = 0, WallElementSecondSpan = 0, WallElementStart = 0, WallElementEnd = 0;
    float WallThickness = 0;
    int32_t WallAxisOutlineMark = 0;  // kWallAxisOutline: the outline on the wall axis
    float WallLevelT = 0, WallDepthD = 0, WallHeightH = 0;
    // The outline.
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    float MemberShape = 0;  // 0 straight, 2 arc
    float ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0, AxisOffset = 0;
    std::array<float, 8> OutlineX{}, OutlineY{}, SearchOutlineX{}, SearchOutlineY{};
    std::array<float, 8> ClearOutlineX{}, ClearOutlineY{};
    std::array<float, 8> ClearCorners{}, ClearCornersAbove{};  // X, Y of clear points 0, 7, 3, 4
    float StartEndSize = 0, EndEndSize = 0;
    std::string StartMemberName, EndMemberName;
    int32_t StartMemberSpan = -1, EndMemberSpan = -1;  // -1: none
    // The end search.
    uint8_t EndRetry = 0;
    int32_t RetryEnd = 0, RetryEdge = 0, SearchFace = 0;
    std::array<int32_t, 4> EndEdgeFound{-1, -1, -1, -1};  // face A start, A end, B start, B end
    std::array<uint8_t, 2> EndHasPointMember{};
    float FaceRadiusA = 0, FaceRadiusB = 0;
    // The member at a node: the point member's section and outline, or the listed members.
    int32_t NodeShape = 1;
    std::array<float, 12> NodeOutlineX{}, NodeOutlineY{};
    float EndSizeScratch = 0, PointDepth = 0, PointThird = 0;
    int32_t FootingShape = 1;
    std::array<float, 8> FootingCuts{};
    float PointOffsetX = 0, PointOffsetY = 0;
    int32_t NodeMemberCount = 0;
    std::array<int32_t, 20> NodeMemberCode{}, NodeMemberFlag{}, NodeMemberLine{};
    std::array<int32_t, 20> NodeMemberRunStart{}, NodeMemberRunEnd{}, NodeMemberSpanType{};
    std::array<std::string, 20> NodeMemberName;
    float ListedBelowTotal = 0, ListedTopLevel = 0;
    // The member's lengths (its clear length is SpanL, the formulas' L).
    int32_t ListIndex = -1;  // the girder-list entry; -1 none
    float TopLevelStart = 0, TopLevelEnd = 0;
    std::string HaunchTextStart, HaunchTextEnd;  // zone lengths, formulas in L
    float SlopeFactor = 0, FloorClearLength = 0, SteepLength = 0;
    float StartOverFootingLength = 0, EndOverFootingLength = 0;
    float HaunchLengthStart = 0, HaunchLengthEnd = 0;
    float ConcreteLengthDeduction = 0, FormworkLengthDeduction = 0;
    // The point members at the end nodes, on this floor and the floor above.
    float StartPointLevel = 0, EndPointLevel = 0;
    int32_t StartNodeKindAbove = 0, EndNodeKindAbove = 0;
    float StartPointLevelAbove = 0, EndPointLevelAbove = 0;
    float StartNodeTopLevel = 0, EndNodeTopLevel = 0, StartFootingUpper = 0, EndFootingUpper = 0;
    float StartFootingHeight = 0, EndFootingHeight = 0, StartFootingBase = 0, EndFootingBase = 0;
    int32_t StartFootingCode = 0, EndFootingCode = 0;  // formwork kind slot; 100 none
    // The girder member's record: plan letters and levels, and its girder-list entry (centre
    // width, depth, E and F are GirderA, GirderB, GirderE, GirderF).
    int32_t SpanInLine = 0, LineFirstSpan = 0, LineLastSpan = 0;
    std::string StartLetter, EndLetter;  // "A" section A at that end, else section C
    float PlanTopLevelStart = 0, PlanTopLevelEnd = 0;
    int32_t GirderKind = 0;  // 1 foundation girder (floor 1's list), 2 other
    float WidthStart = 0, WidthEnd = 0, DepthStart = 0, DepthEnd = 0;
    float DimEStart = 0, DimFStart = 0, DimEEnd = 0, DimFEnd = 0;
    std::array<IronRow, 3> TopBars, BottomBars, WidthTies, Stirrups,
        StirrupReinforcement;  // start, centre, end
    IronRow WebBars;
    int32_t StirrupShape = 0;
    int32_t MemberSpecType = 0;  // below-member location 1..15
    float RubbleThickness = 0, BelowItemsDepth = 0;
    std::array<uint8_t, 3> ListFlags{};  // concrete, formwork, earthwork computed
    int32_t FormworkKind = 0;
    int32_t ConcreteKind = 0;  // slot 0..99: the entry's kind, else the shiyo type of the floor
    // The next member on the same span line, as far as this one reads it.
    float NextClearLength = 0, NextStartEndSize = 0;
    std::string NextStartLetter;
    std::string SegmentLabel;  // string[30]: the member's line and range
    // The neighbouring girders on the member's span line, at the joints with it.
    float FaceOffsetMinus = 0, FaceOffsetPlus = 0;
    std::string PrevGirderName, NextGirderName, NeighbourLetter, NextEndLetter;
    float PrevTopLevel = 0, NextTopLevel = 0, PrevDepth = 0, NextDepth = 0, PrevDimF = 0, NextDimF = 0;
    int32_t PrevOffsetMode = 0, NextOffsetMode = 0;
    float PrevOffsetValue = 0, NextOffsetValue = 0;
    // Diameter rows 1 and 2 and counts 1 and 2 of a bar row.
    std::array<int32_t, 4> PrevTopBars{}, PrevBottomBars{}, NextTopBars{}, NextBottomBars{};
    std::array<int32_t, 4> NextTopBarsCentre{}, NextBottomBarsCentre{}, NextTopBarsFar{}, NextBottomBarsFar{};
    std::string NextHaunchText;
    float NextHaunchLength = 0;
    float PrevAxisOffset = 0, PrevFaceOffsetMinus = 0, PrevFaceOffsetPlus = 0;
    float NextAxisOffset = 0, NextFaceOffsetMinus = 0, NextFaceOffsetPlus = 0;
    float PrevBottomLevel = 0, NextBottomLevel = 0;
    // The length texts' work.
    std::string HonsuMarkers;  // "N0".."N9" met by the last EvalLengthText, at most 20 characters
    // The footing work.
    std::string StripLabel;  // string[30]
    float FootingZ = 0, FootingH3 = 0;
    std::array<float, 8> FootingCorners{};  // a, b, c, d: across, along
    std::array<IronRow, 6> FootingRows{};  // 横ベース, 縦ベース, 横ハカマ, 縦ハカマ, ダイヤ, フープ
    float GroundLevel = 0, FootingBottomLevel = 0;
    uint8_t MemberConOn = 0, MemberKataOn = 0, MemberEarthOn = 0;
    int32_t MemberConKind = 0, MemberKataKind = 0;
    // The column and base-column work: placement, the members below and above, the section
    // and the rows of the entry (ColumnRows: 主筋Ａ, Ｂ, Ｃ, Ｄ, 柱脚補強, 柱頭補強, Cﾌｰﾌﾟ; the upper
    // and lower rows the first six of them).
    float PointX = 0, PointY = 0;
    int32_t HeightFromFloor = 0;
    float SetBackX = 0, SetBackY = 0, SetBackRise = 0;
    std::string LowerMemberName;
    float LowerHeight = 0, LowerSetBackX = 0, LowerSetBackY = 0;
    float ColumnFootDepth = 0, JointDeductArea = 0;
    int32_t SectionShape = 0;
    float SizeZ = 0;
    std::array<IronRow, 7> ColumnRows{};
    IronRow GHoopRow, DiaRow, TieRowX, TieRowY;
    std::array<HoopRow, 4> HoopRows{};
    int32_t HoopKind = 0;
    std::array<IronRow, 6> UpperRows{}, LowerRows{};
    float BaseColumnTop = 0, BaseBarRise = 0;
    int32_t CarryTallyStart = 0, CarryTallyEnd = 0;
    // Base columns: the ground at the footing, the column on the base column above its top and
    // its height from there, the buried length and the girders at that column's head.
    float ColumnRiseAbove = 0, UpperColumnHeight = 0, BuriedLength = 0;
    float ColumnGirderDepth = 0;
    IronRow BaseHoopRow;
    uint8_t MemberDoOn = 0;
    // The hoops and ties: a weld count of C hoops, of G hoops (base-column hoops), already
    // written for this member.
    uint8_t CHoopWelded = 0, GHoopWelded = 0;
    // The girder's concrete and formwork: the case of each end on a footing (1..7) and the
    // concrete of one piece.
    int32_t StartFootingCase = 1, EndFootingCase = 1;
    float GirderConcreteVolume = 0;

    // The slab work (slabs and pressure slabs): the list entry beyond the shared values, the
    // outline of the faces round the slab and its passes. The spans are SlabL and SlabS, the
    // thickness SlabA.
    std::array<IronRow, 14> SlabRows{};  // 短.上 1..3, 短.下 1..3, 長.上 1..3, 長.下 1..3, 短.肩, 長.肩
    uint8_t SlabMeshFlag = 0;
    std::array<uint8_t, 4> SlabBends{};  // 短辺, 長辺, 短辺逆, 長辺逆
    uint8_t VoidSlab = 0;
    std::array<IronRow, 4> SlabGroup4Rows{};  // column group 4 of 短.上, 短.下, 長.上, 長.下
    std::array<std::array<std::array<int32_t, 2>, 8>, 2> SlabStarMultipliers{};  // [direction - 1]
    std::array<std::array<IronRow, 4>, 2> SlabTieRows{};                         // st巾止, [direction - 1]
    std::array<std::string, 4> SlabEndTexts;  // top a, top b, bottom a, bottom b
    std::array<float, 5> ListOpeningX{}, ListOpeningY{};
    std::array<std::string, 5> ListOpeningPos;
    std::array<uint8_t, 5> ListOpeningDeductConcrete{}, ListOpeningDeductFormwork{}, ListOpeningDeductBars{};
    uint8_t BelowItemPass = 0;
    float RecalcSpanL = 0, RecalcSpanS = 0;
    float SlabTopLevel = 0, SlabSloped = 0, SlabBottomLevel = 0, SlabMaxSlope = 0;
    float StepX = 0, StepY = 0, StepH = 0;  // the step sizes read last
    float FormworkSlope = 0;                // of the slab's formwork row; 0 without one
    // A foundation girder's below-member items and earthwork: how far its levelling concrete
    // and its other layers reach beyond its faces, its clear length before the second outline
    // pass, and the net length of its excavation for its strip-footing segment.
    float LevellingProjection = 0, GroundWorkProjection = 0;
    float ClearLengthCopy = 0, ExcavationLength = 0;
    // A wall girder over an opening: the opening type's name and kind.
    std::string WallGirderLabel;  // string[12]
    int32_t OpeningKind = 0;
    // The girder's main-bar groups: diameter row and count of group g (TopBarGroup), layer j;
    // the bars of groups 0 and 2 ([j]) and of group 7 ([2 + j]) the next girder cannot take;
    // per layer the next girder's through bars and its start-end bars beyond them.
    std::array<std::array<int32_t, 2>, 9> TopBarGroupSpec{}, TopBarGroupCount{};
    std::array<std::array<int32_t, 2>, 9> BottomBarGroupSpec{}, BottomBarGroupCount{};
    std::array<int32_t, 4> TopBarCarryOver{}, BottomBarCarryOver{};
    std::array<int32_t, 2> NextThroughCount{}, NextNearExtra{};
    // A neighbour girder's range texts (top outer, centre, inner, bottom outer, centre, inner),
    // end-top and centre-top texts of the ground-beam page (6, 7) and of the beam page (8, 9).
    std::array<std::string, 10> TopRangeTexts;
    std::array<std::string, 20> TopAnchorTexts;  // per grade column: start end, then far end

    // The deduction of the footings under a pressure slab: the pass the caller asks for
    // (FootingDeduct*) and the area the passes 1..3 leave, m2.
    int32_t FootingDeductMode = 0;
    float FootingDeductSum = 0;
    // The pressure slab: the spans of its outline with every member taken as carrying it, the
    // tallies kept off by the outline passes that must not add, the next free concrete row (the
    // footing deduction goes on from it), and per edge how much of it ends there and how much
    // runs on into a neighbour, with 10000 for each of its end segments in that part.
    float OptionSpanL = 0, OptionSpanS = 0;
    uint8_t TallyOff = 0;
    int32_t ConcreteRowNext = 10;
    std::array<float, 20> OpenLength{}, JoinedLength{};
    std::array<int32_t, 20> OpenEnds{}, JoinedEnds{};
};

// The main-bar tallies of one column position, carried from floor to floor.
struct ColumnCarryRecord {
    static constexpr std::size_t Size = 8;
    int32_t StartTally = 0;
    int32_t EndTally = 0;
};

// One grade column of a girder rule (ground-beam or beam page) as the bar routines read it,
// beside the joint values that every page gives (SpecGrade .. SpecHook).
struct GirderRuleValues {
    std::string WebLap;
    std::array<std::string, BeamFields::AnchorCount> MainAnchor, TopAnchor;
    std::string EndTopBar, CentreTopBar, WebBar;  // the extra lengths
    // Top bars outer end, centre, inner end, then the bottom bars.
    std::array<std::string, 6> TopBarRange;
    float LevellingMargin = 0, GroundWorkMargin = 0;  // ground beams only
    std::array<uint8_t, 10> HookOn{};                 // 1: hooks, in the page's order
};

inline constexpr int32_t kSpanAddOnEnd = 9999;
inline constexpr int kSpanAddOns = 100;  // the last entry always ends the list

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
    // The girder engine's floor: the spiral-stirrup text of the floor, the stirrup zones of
    // the member (emptied before each one) and the formula texts already reported as wrong.
    std::string GirderSpiralText;
    int32_t StirrupZoneCount = 0;
    std::array<float, kStirrupZones> StirrupZoneValues{};
    std::vector<std::string> ReportedFormulaTexts;
    std::vector<std::string> ReportedMessages;  // the plan and list faults shown on the floor
    // The footing rule of the member's name page, per grade column.
    int32_t ShiyoPageNo = 0;
    std::array<float, kGradeColumns> SpecCover{};  // [0] side, [1] bottom
    std::array<int32_t, kGradeColumns> SpecWeldFrom{};
    std::array<std::string, kGradeColumns> SpecLap, SpecHook;
    std::array<float, kGradeColumns> SpecLevellingMargin{}, SpecGroundWorkMargin{}, SpecRubbleMargin{};
    std::array<std::array<std::string, 6>, kGradeColumns> SpecFootingExtra;  // by bar group
    std::array<std::array<uint8_t, 6>, kGradeColumns> SpecFootingHookOn{};
    // The column rules of the member's shiyo per grade column, with the page options (those of
    // grade column 9's record), and what the base-column page adds under a column on a footing.
    std::array<std::string, kGradeColumns> SpecFootExt, SpecHeadExt;
    std::array<std::string, kGradeColumns> SpecExtraMain, SpecExtraOther, SpecStudTop, SpecStudBottom;
    std::array<uint8_t, kGradeColumns> SpecHookMain{}, SpecHookOther{};
    uint8_t SpecNoFloorJoint = 0, SpecStudColumn = 0, SpecTopStopAtGirder = 0, SpecTopStopLowest = 0;
    std::array<std::string, kGradeColumns> BaseSpecExtraMain;
    uint8_t BaseSpecStopAtFooting = 0;
    float TopGirderBottomLevel = 0;  // where top-floor main bars stop; 0 = not used
    // The carry records of floor f - 1 and of floor f, one per plan point.
    std::vector<ColumnCarryRecord> CarryBelowList, CarryFloorList;
    // Per formwork type, the wall faces the wall engine found on the floor's columns.
    std::array<float, kTypeSlots> WallColumnJointAreas{};
    // The base-column rules: ﾌｶｼ, and 余長 for 補強筋 of the column page; the footing's bottom
    // cover; the wall faces on the base columns.
    std::array<float, kGradeColumns> BaseSpecFukashi{};
    std::array<std::string, kGradeColumns> ColumnExtraOther;
    float BaseFootingCover = 0;
    std::array<float, kTypeSlots> WallBaseColumnJointAreas{};
    // The girder rule of the member's name page per grade column, with the page options (those
    // of grade column 9's record) and the large-column formula of its shiyo. It is copied again
    // only when page, shiyo or name page change (GirderRuleKey; -1 at the start of a floor).
    std::array<GirderRuleValues, kGradeColumns> GirderRuleCopy;
    uint8_t FullAnchorage = 0, NoJointStagger = 0;
    std::string GroundBeamBigColumnFormula, BeamBigColumnFormula;
    int32_t GirderRuleKey = -1;
    // The floor's beam thickenings on the member, by index in the floor's list, in list order,
    // ended by kSpanAddOnEnd.
    std::array<int32_t, kSpanAddOns> SpanAddOnIndexes{};
    // The spiral-hoop lines of the floor's columns and of its base columns.
    std::string ColumnSpiralText, BaseColumnSpiralText;

    // The slab rule of the member's name page: the ten anchorage texts per grade column (上筋
    // and 下筋 梁へ(外端), GS梁へ, BS梁へ, 片持, 梁へ(内端)) and the page options. The top extra
    // length is SpecHook, the layout from the centre CentreOutBars and CentreOutTolerance.
    std::array<std::array<std::string, 10>, kGradeColumns> SlabAnchorTexts;
    uint8_t SpecOutlineOption = 0;  // 必ず梁内でとる
    uint8_t MeshNoPlusOne = 0;
    // The girder top bars: the running bar counts of the span line that pick the L and S rows
    // (StaggerLine: the line they count on), and the walls of the floor at each plan node.
    int32_t StaggerCountA = 0, StaggerCountB = 0, StaggerLine = -1;
    int32_t WallIndexFloor = 0;  // 0: not built
    std::vector<std::vector<int32_t>> WallSpansAtNode;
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
    RunEndNames EndNames;              // the run forgets them when it starts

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

    // Footing faces covered where girders and walls meet footings, m2 per formwork type index:
    // the girder and wall engines of a floor add, its footing engine deducts.
    std::array<float, kTypeSlots> GirderFootingDeduction{}, WallFootingDeduction{};
    // Formwork where pressure slabs, slabs and walls meet the floor's girders, m2 per formwork
    // type index, by the class of the girder met (FG, FB, G, B): those engines clear and fill
    // them, the girder engine of the floor deducts them.
    std::array<std::array<float, kTypeSlots>, 4> RPlateGirderTallies{}, SlabGirderTallies{},
        WallGirderTallies{};
    std::vector<StripFootingRecord> StripFootings;  // of the floor, from kStripFootingFile

    std::vector<HonsuNumberRecord> HonsuList;
    std::vector<SpecialSpecBarRecord> SpecialSpecList;

    // The wall slits of the floor; the option entries of walls add theirs.
    WallSlitDetailRecord WallSlitDetail;
    std::vector<WallSlitLengthRecord> WallSlitLengthList;
    std::vector<WallSlitDetailRecord> WallSlitDetailList;
};

}  // namespace tesk
