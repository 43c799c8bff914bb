#pragma once
// The framing plan (伏図) of one floor as the plan window holds it: fixed tables of points,
// spans, slabs, pressure slabs and openings, the plan's own copy of the grid, the member lists
// it looks names up in, and the input state of the window. The records are the raw images of
// the plan files; every byte, padding and the tails of short strings included, is kept as
// read, so an unchanged floor is written back byte for byte.
//
// FszPlan is about 40 MB: allocate it on the heap (std::make_unique<FszPlan>()).

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/grid/GridModel.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstRecords.h"
#include "core/lists/Tategu.h"

namespace tesk {

// Capacities.
inline constexpr int kFszMaxPoints = 10001;    // points, rubble heights, end bars, intersections
inline constexpr int kFszMaxStreets = 501;     // span lines
inline constexpr int kFszMaxSegments = 151;    // spans (segments) per street
inline constexpr int kFszMaxSlabs = 1501;      // slabs, and pressure slabs
inline constexpr int kFszRebuildSlabs = 1500;  // records an outline rebuild uses
inline constexpr int kFszOutlineCorners = 20;  // corner slots of an outline
inline constexpr int kFszSlabOpenings = 5;     // openings, and steps, of a slab
inline constexpr int kFszMaxAxisSlots = kGridMaxAxisSlots;
inline constexpr int kFszSpanOutlineCorners = 8;

// Sentinels.
inline constexpr int32_t kNoPoint = 9999;            // no point; a cleared pick; the end of a vertex list
inline constexpr float kPlanUnset = 9999.0f;         // a float value not set (shown as "*")
inline constexpr float kSlabLevelUnset = 6666.0f;    // a slab level at or above it is not set
inline constexpr float kBaseColumnOnly = -5555.0f;   // footing/column level: base column only
inline constexpr int32_t kRunContinues = 10000;      // a run end stored as point - 10000 continues
inline constexpr int32_t kStaleSlabOffset = 10000;   // a slab count below zero: true count - 10000
inline constexpr int32_t kEdgeListEnd = 9000;        // an edge street above it ends the edge list
inline constexpr float kUnsetAbove = 9000.0f;        // a level above it counts as unset
inline constexpr float kCompositeInitial = 9999.0f;  // FixRecord::CompositeA: the initial position
inline constexpr int32_t kNoWallObject = 9999;

inline constexpr int32_t kFszFormatVersion = 35;

// Eccentricity modes of points and spans.
inline constexpr int32_t kEccFace1 = 1;
inline constexpr int32_t kEccFace2 = 2;
inline constexpr int32_t kEccCentre = 3;

// Transient marks of points, spans and slab records.
inline constexpr int32_t kMarkMarked = -2;
inline constexpr int32_t kMarkHover = -99;
inline constexpr int32_t kMarkOutline = -100;
inline constexpr int32_t kMarkErase = -200;
inline constexpr int32_t kMarkSlabHighlight = 7;

// Bottom conditions (BelowCode) with a meaning of their own.
inline constexpr int32_t kBelowFormwork = 0;
inline constexpr int32_t kBelowRPlateDefault = 10;
inline constexpr int32_t kBelowNone = 16;
inline constexpr int32_t kBelowFromList = 17;

inline constexpr const char* kDummyNodeName = "DummyN";
inline constexpr const char* kEndCodeOuter = "A";
inline constexpr const char* kEndCodeInner = "C";

enum FszKind : int32_t {
    kFszFootingColumn = 1,
    kFszBeam = 2,
    kFszRPlate = 3,
    kFszSlab = 4,
    kFszWall = 5,
    kFszPointsLines = 6,
};

// The function button of the plan window; numbered per kind.
using FszFunc = int32_t;

// A Shift-JIS short string of capacity N as the record holds it: the length byte and N bytes.
// Set() rewrites the whole field; an untouched field keeps every byte it was read with.
template <std::size_t N>
struct FszStr {
    std::array<uint8_t, N + 1> raw{};

    bool Empty() const { return raw[0] == 0; }
    std::size_t Length() const { return raw[0] < N ? raw[0] : N; }
    std::string_view Sjis() const { return {reinterpret_cast<const char*>(raw.data()) + 1, Length()}; }
    std::string Text() const;         // UTF-8
    void Set(std::string_view utf8);  // cut to N Shift-JIS bytes on a character boundary
    void Clear() { raw.fill(0); }
    bool operator==(std::string_view utf8) const { return Text() == utf8; }

    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct FszPointRecord {
    static constexpr std::size_t Size = 84;
    int32_t State = 0;
    int32_t NodeState = 0;
    float X = 0, Y = 0;
    float SetbackX = 0, SetbackY = 0, SetbackH = 0;
    int32_t ScreenX = 0, ScreenY = 0;
    int32_t ScreenOffsetX = 0, ScreenOffsetY = 0;
    FszStr<6> Name;
    uint8_t Pad51 = 0;
    int32_t EccModeX = kEccCentre, EccModeY = kEccCentre;
    float EccX = 0, EccY = 0;
    float RotationAxis = 0, RotationTurn = 0;
    float Level = kPlanUnset;
    float GroundLevel = kPlanUnset;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Wall end bars (止筋) at a point.
struct FszIronRecord {
    static constexpr std::size_t Size = 28;
    int32_t Dia1 = 0, Dia2 = 0;
    int32_t Count1 = 0, Count2 = 0;
    std::array<uint8_t, 12> Reserved{};

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

inline constexpr std::size_t kFszSpanMemberBytes = 120;  // the part the calculation keeps
inline constexpr std::size_t kFszLegacyOpeningBytes = 172;

struct FszSpanRecord {
    static constexpr std::size_t Size = 292;
    int32_t BeamState = 0;
    // +4..+47: the street segment's fields.
    int32_t SegType = kSegStraight;
    int32_t BeamStart = 0, BeamEnd = 0;
    float ArcRise = 0;
    float ArcApexX = 0, ArcApexY = 0;
    float ArcRadius = 0;
    float ArcCentreX = 0, ArcCentreY = 0;
    int32_t BeamArcStart = 0, BeamArcEnd = 0;
    FszStr<6> BeamName;
    uint8_t Pad55 = 0;
    float BeamLevelStart = kPlanUnset, BeamLevelEnd = kPlanUnset;
    FszStr<1> BeamEndCodeStart, BeamEndCodeEnd;
    int32_t BeamEccMode = kEccCentre;
    float BeamEccValue = 0;
    int32_t WallState = 0;
    int32_t WallStart = 0, WallEnd = 0;
    FszStr<6> WallName;
    uint8_t Pad95 = 0;
    float WallHeightStart = kPlanUnset, WallHeightEnd = kPlanUnset;
    int32_t WallEccMode = kEccCentre;
    float WallEccValue = 0;
    int32_t WallArcStart = 0, WallArcEnd = 0;
    std::array<uint8_t, kFszLegacyOpeningBytes> LegacyOpenings{};

    // +4..+47 from, and into, a street segment.
    void SetSegment(const StreetSegmentRecord& s);
    StreetSegmentRecord Segment() const;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct FszSlabRecord {
    static constexpr std::size_t Size = 496;
    int32_t State = 0;
    int32_t Reserved4 = 0;
    std::array<int32_t, kFszOutlineCorners> Vertices{};     // kNoPoint ends the list
    std::array<int32_t, kFszOutlineCorners> EdgeStreets{};  // above kEdgeListEnd ends the list
    std::array<int32_t, kFszOutlineCorners> EdgeSegments{};
    float LabelX = 0, LabelY = 0;
    FszStr<6> Name;
    uint8_t Pad263 = 0;
    float Level = 0;
    int32_t OpeningCount = 0;
    std::array<int32_t, kFszSlabOpenings> OpeningPositions{};
    std::array<FszStr<12>, kFszSlabOpenings> OpeningTexts;
    std::array<uint8_t, 3> Pad357{};
    std::array<int32_t, kFszSlabOpenings> OpeningCounts{};
    int32_t StepCount = 0;
    std::array<int32_t, kFszSlabOpenings> StepPositions{};
    std::array<FszStr<12>, kFszSlabOpenings> StepTexts;
    std::array<uint8_t, 3> Pad469{};
    std::array<int32_t, 5> Reserved472{};
    int32_t BelowCode = 0;

    // Entries in use of the two lists (up to the terminator, at most 20).
    int VertexCount() const;
    int EdgeCount() const;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Outline-line flag of a street segment, per slab kind.
struct FszSRRecord {
    static constexpr std::size_t Size = 8;
    int32_t Reserved = 0;
    int32_t Excluded = 0;  // 1: the segment is left out of the outlines

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Outer-end data of a street segment, per slab kind.
struct FszSRDetailRecord {
    static constexpr std::size_t Size = 17;
    uint8_t OuterEnd = 0;
    std::array<uint8_t, 4> Reserved1{};
    FszStr<3> SlabTally;  // decimal text
    std::array<uint8_t, 8> Reserved9{};

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// One opening on a wall segment.
struct FixRecord {
    static constexpr std::size_t Size = 72;
    int32_t Reserved0 = 0, Reserved4 = 0;
    FszStr<12> Name;
    std::array<uint8_t, 3> Pad21{};
    int32_t Position = 0;
    float CompositeA = kCompositeInitial;
    float CompositeB = kCompositeInitial;
    float X = 0, Y = 0;
    int32_t WallObject = kNoWallObject;
    int32_t Street = 0, Segment = 0;
    float X2 = 0, Y2 = 0;
    float Reserved64 = 0;
    int32_t Count = 1;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The opening type of an opening: its name without the beam name appended to it (Position
// 100 and up, its length Position / 100 in bytes).
std::string OpeningTypeName(const FixRecord& fix);
// The beam name appended to the opening's type; empty below Position 100.
std::string OpeningBeamName(const FixRecord& fix);
// Gives the opening the type `name`, keeping an appended beam name.
void SetOpeningTypeName(FixRecord& fix, std::string_view name);

template <class T>
using FszSegmentTable = std::array<std::array<T, kFszMaxSegments>, kFszMaxStreets>;
using FszOutlineTable = std::array<std::array<float, kFszOutlineCorners>, kFszMaxSlabs>;

// The panel controls of the plan window that the plan routines read and write, as texts and
// states; the window copies them from and into its controls.
struct FszPanel {
    std::string cbxFCName, cbxGName, cbxSName, cbxWName;
    std::vector<std::string> lbxListName;  // lines of the name list
    int32_t lbxListNameIndex = -1;         // selected line
    int32_t lbxListNameTag = 0;            // 1: take the name from the selected line
    std::string Label3;                    // the caption over the name list
    std::string cbxFCRefFace1, cbxFCRefFace2, cbxGRefFace, cbxWRefFace;
    std::string cbxFCHeight, cbxSetBackX, cbxSetBackY, cbxSetBackH, cbxGL;
    std::string cbxSLSt, cbxSLEd, cbxWallHeightSt, cbxWallHeightEd;
    std::string cbxSLevel, cbxSlantHigh, edSPWFormulaEntry;
    std::string cbxWCBD, cbxWCBN;
    std::string cbxXingAddOnLine, cbxAddXingX, cbxAddXingY;
    std::string cbxAngle, cbxAngleLen;
    std::string cbxGBWR;
    std::string cbxStreetName;
    std::string bbXingAddOnLineCaption;
    std::string Button1Caption = "複合部材用データを作成後、閉じる";
    int32_t Button1Width = 169;
    int32_t Panel29Width = 200;
    int32_t ProgressPosition = 0, ProgressMax = 0;
    // Texts of the info panel's sub-panels.
    std::string lbFCHeight, lbExtSt, lbExtEd, lbSpanStName, pnInfoMsg1, pnInfoMsg2;
    int32_t cbBelowIndex = 0;
    std::vector<std::string> lbxSPW;  // openings or steps of the member
    std::vector<int32_t> lbxSPWData;  // per line of lbxSPW: its opening's index in Fixes, -1 none
    int32_t lbxSPWIndex = -1;
    std::string pnSPWLocateEntry, pnSPWMultiEntry;
    // The remembered slab opening and step texts and the opening types, with their selections.
    std::vector<std::string> lbxSPOPen, lbxSPStep, lbxFixList;
    int32_t lbxSPOPenIndex = -1, lbxSPStepIndex = -1, lbxFixListIndex = -1;
    // The drop-down lists of the combos by control name, as typed values and fills leave them.
    std::map<std::string, std::vector<std::string>, std::less<>> ComboItems;
    bool cbComrade = false;  // 同: the members with the same value are shown
    std::string InfoCaption;
    std::string FocusedControl;  // the control that received the focus last ("edDumyDel", ...)
    bool FunctionPanelShown = false;
    bool InfoPanelShown = false;
    int32_t RepaintRequests = 0;  // repaints of pbFszH asked for
};

// The non-visual half of the plan window.
struct FszPlan {
    // --- the floor's tables ---
    int32_t PointCount = 0;
    std::array<FszPointRecord, kFszMaxPoints> Points{};
    std::array<float, kFszMaxPoints> RaValues{};  // rubble heights; kPlanUnset = not set
    std::array<FszIronRecord, kFszMaxPoints> FszIronData{};
    int32_t SpanLineCount = 0;
    std::array<int32_t, kFszMaxStreets> SpanCounts{};
    FszSegmentTable<FszSpanRecord> Spans{};
    // Tables that belong to a street segment: they move with the span of the same index.
    FszSegmentTable<FszSRRecord> SlabSR{}, RPlateSR{};
    FszSegmentTable<FszSRDetailRecord> SlabSRDetail{}, RPlateSRDetail{};
    int32_t SlabCount = 0;  // below zero: stale (see kStaleSlabOffset)
    int32_t RPlateCount = 0;
    std::array<FszSlabRecord, kFszMaxSlabs> Slabs{};
    std::array<FszSlabRecord, kFszMaxSlabs> RPlates{};
    FszOutlineTable SlabOutlineX{}, SlabOutlineY{};
    FszOutlineTable RPlateOutlineX{}, RPlateOutlineY{};
    std::vector<FixRecord> Fixes;
    int32_t UpperPointCount = 0;
    std::array<FszPointRecord, kFszMaxPoints> UpperPoints{};

    // --- the grid part (layout of Grid.tes, capacities of the plan) ---
    int32_t AxisCountX = 0, AxisCountY = 0;
    std::array<GridCrossRecord, kGridMaxNodes> GridCrosses{};
    int32_t NodeCount = 0;
    std::array<GridNodeRecord, kFszMaxPoints> Nodes{};
    int32_t StreetCount = 0;
    std::array<int32_t, kFszMaxStreets> SegmentCounts{};
    FszSegmentTable<StreetSegmentRecord> Segments{};
    std::array<std::string, kFszMaxStreets> StreetNames;
    std::array<float, kFszMaxAxisSlots> AxisSpansX{}, AxisSpansY{};
    std::array<std::string, kFszMaxAxisSlots> AxisNamesX, AxisNamesY;

    // --- member lists (LoadMemberLists) ---
    SecNumTable PlanListCounts;  // entry 204: number of opening types
    std::vector<FootingLstRecord> FootingEntries;
    PerFloor<ColumnLstRecord> ColumnEntries;          // floors 2..FloorCount
    PerFloor<BaseColumnLstRecord> BaseColumnEntries;  // floors 2..FloorCount
    PerFloor<GirderLstRecord> GirderEntries;          // floors 1..FloorCount
    PerFloor<NunoLstName> StripFootingNames;          // parallel to GirderEntries
    std::vector<RPlateLstRecord> RPlateEntries;
    std::vector<SlabLstRecord> SlabEntries;
    std::vector<VoidSlabLstRecord> VoidSlabEntries;
    std::vector<WallLstRecord> WallEntries;
    std::vector<TategRecord> OpeningTypes;
    std::vector<TategWallGName> WallOpeningNames;

    // --- view ---
    FszKind MemberKind = kFszFootingColumn;
    FszFunc FuncNo = 0;
    float ScreenScale = 0;             // pixels per mm
    int32_t OriginX = 0, OriginY = 0;  // pixel position of world point (0, 0)

    // --- outline buffers filled by the drawing ---
    std::array<float, kFszOutlineCorners> FCOutlineX{}, FCOutlineY{};
    std::array<float, kFszSpanOutlineCorners> SpanOutlineX{}, SpanOutlineY{};

    // --- flags ---
    uint8_t StripFootingMode = 0;
    uint8_t UpperFloorMode = 0;
    uint8_t UpperFloorDraw = 0;  // drawing companion of UpperFloorMode
    uint8_t FloorCopyActive = 0;
    uint8_t FszPrinting = 0;
    uint8_t FszNoDraw = 0;
    int32_t UpperIndex = kNoPoint;  // the floor-above point in use while UpperFloorMode is set

    // --- input state ---
    uint8_t InputPending = 0;
    uint8_t LineInputPending = 0;
    int32_t FullRepaint = 1;
    int32_t InputStep = 0;  // 0: no input step under way
    int32_t RefFacePos1 = 1, RefFacePos2 = 1;
    int32_t ExtStMode = -1, ExtEdMode = -1;  // -1 outer end "外端(A)", 1 inner end "内端(C)"
    std::string LastFCName, LastBeamName, LastSlabName, LastRPlateName, LastWallName;
    int32_t OpeningPosition = 5;
    int32_t OpeningMultiplier = 1;
    int32_t BelowIndex = kBelowFromList;
    int32_t HoverStreet = kNoPoint, HoverSegment = kNoPoint;
    int32_t MouseX = 0, MouseY = 0;
    int32_t OnLineMode = 0;
    int32_t AngleBaseEnd = 0;
    uint8_t AnglePreview = 0;
    int32_t CursorPoint = kNoPoint;
    int32_t RunFirst = 0, RunLast = 0;
    int32_t PickFirst = kNoPoint, PickSecond = kNoPoint;
    int32_t ArcPick1 = kNoPoint, ArcPick2 = kNoPoint;
    int32_t PlanArcSide = 1;
    uint8_t ArcPreviewMode = 0;
    std::array<int32_t, kFszMaxStreets + 1> AxisCandidates{};
    int32_t AxisCandidateCount = 0, AxisCandidateIndex = 0;

    // --- section and eccentricity values ---
    float GirderWidthA = 0, GirderWidthB = 0, GirderWidthC = 0;
    float GirderDepthA = 0, GirderDepthB = 0, GirderDepthC = 0;
    bool NoStripFooting = false;
    float StripFootingValue = 0;
    float EccOffsetX = 0, EccOffsetY = 0;
    float ColumnWidth = 0, ColumnDepth = 0, ColumnExtraDepth = 0;
    int32_t ColumnShape = 0;
    int32_t FootingShape = 1;
    std::array<float, 11> FootingSizes{};  // x, y, z, then the cut-outs a..d (across, along)
    float SectionHeight = 0;               // the list level: footing H3 or girder top of the last entry found
    // The last entries found by the section lookups.
    FootingLstRecord FootingEntry;
    ColumnLstRecord ColumnEntry;
    GirderLstRecord GirderEntry;
    WallLstRecord WallEntry;

    FszPanel Panel;
};

template <std::size_t N>
std::string FszStr<N>::Text() const {
    return SjisToUtf8(Sjis());
}

template <std::size_t N>
void FszStr<N>::Set(std::string_view utf8) {
    const std::string sjis = Utf8ToSjis(utf8);
    const std::string_view cut = SjisCutBytes(sjis, N);
    raw.fill(0);
    raw[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(raw.data() + 1, cut.data(), cut.size());
}

template <std::size_t N>
void FszStr<N>::Read(RecordReader& in) {
    FieldReader(in).Field(raw);
}

template <std::size_t N>
void FszStr<N>::Write(RecordWriter& out) const {
    FieldWriter(out).Field(raw);
}

// The records of a slab count as stored: a stale count reads as no records.
inline int32_t LiveSlabCount(int32_t count) { return count < 0 ? 0 : count; }
// The true count behind a stale one.
inline int32_t TrueSlabCount(int32_t count) { return count < 0 ? count + kStaleSlabOffset : count; }

// A point or span at its defaults: the floor-clearing values (position and node state zero).
void ClearPoint(FszPointRecord& p);
void ClearSpan(FszSpanRecord& s);  // leaves the end codes alone
// A slab record of the given kind cleared: zero, level unset, the kind's default bottom code.
void ClearSlab(FszSlabRecord& s, FszKind kind);

}  // namespace tesk
