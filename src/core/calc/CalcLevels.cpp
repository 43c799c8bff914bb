#include "core/calc/CalcLevels.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// Copies a text between fields of other capacities as its Shift-JIS bytes, cut on a character
// boundary; the rest of the field is zero.
template <std::size_t M, std::size_t N>
void CopyText(FszStr<M>& to, const FszStr<N>& from) {
    const std::string_view cut = SjisCutBytes(from.Sjis(), M);
    to.raw.fill(0);
    to.raw[0] = static_cast<uint8_t>(cut.size());
    std::memcpy(to.raw.data() + 1, cut.data(), cut.size());
}

template <std::size_t M, std::size_t N, std::size_t K>
void CopyTexts(std::array<FszStr<M>, K>& to, const std::array<FszStr<N>, K>& from) {
    for (std::size_t i = 0; i < K; ++i) CopyText(to[i], from[i]);
}

template <std::size_t N>
FszStr<N> Encoded(std::string_view utf8) {
    FszStr<N> s;
    s.Set(utf8);
    return s;
}

// A line reports something when its value is neither empty nor "0.00".
template <std::size_t N>
bool Reports(const FszStr<N>& value) {
    return !value.Empty() && value.Sjis() != "0.00";
}

// True when the Shift-JIS text holds one of the two single-byte characters.
bool HasLetter(std::string_view sjis, char upper, char lower) {
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (IsSjisLeadByte(c)) {
            ++i;
            continue;
        }
        if (sjis[i] == upper || sjis[i] == lower) return true;
    }
    return false;
}

struct ItemNames {
    FszStr<20> Concrete = Encoded<20>("コンクリート");
    FszStr<20> ConcreteAdded = Encoded<20>("コンクリート*追加");
    FszStr<20> Formwork = Encoded<20>("型枠");
    FszStr<20> Stecon = Encoded<20>("捨コン");
    FszStr<20> SteconFormwork = Encoded<20>("捨コン型枠");
    FszStr<20> GroundWork = Encoded<20>("地業");
    FszStr<20> Rubble = Encoded<20>("ラップルコンクリ");
    FszStr<20> RubbleFormwork = Encoded<20>("ラップル型枠");
    FszStr<20> Excavation = Encoded<20>("根伐");
    FszStr<20> Fill = Encoded<20>("盛土");
    FszStr<20> Stripping = Encoded<20>("鋤取");
    FszStr<20> Backfill = Encoded<20>("埋戻");
    FszStr<20> Surplus = Encoded<20>("残土");
    FszStr<20> Rebar = Encoded<20>("鉄筋");
};

const ItemNames& Items() {
    static const ItemNames names;
    return names;
}

std::string FloorNameOf(int32_t floor) {
    return floor >= 0 && floor <= kMaxFloors ? Building().FloorNames[static_cast<std::size_t>(floor)]
                                             : std::string();
}

// Builds the level-1 rows of the memos into one list.
class Level1Rows {
  public:
    Level1Rows(const CalcWork& w, const CalcRunSettings& run, std::vector<Level1Record>& out)
        : head_(ResultHeadOf(w)), out_(out) {
        for (std::size_t i = 0; i < kTypeSlots; ++i) {
            concreteNames_[i].Set(run.ConcreteNames[i]);
            formworkNames_[i].Set(Defaults().MxRangeData.KataNames[i]);
        }
        for (std::size_t j = 0; j < kBelowUserItems; ++j)
            belowNames_[j].Set(Defaults().BelowItemNames[j + 4]);
    }

    void Memo(const MemoBlock& m) {
        const ItemNames& n = Items();
        Level1Record& header = Row(0, m.Name, nullptr);
        CopyText(header.Formula, m.Header);

        Part(m.Concrete, 101, 102, n.Concrete, n.ConcreteAdded, concreteNames_);
        Part(m.Formwork, 201, 202, n.Formwork, n.Formwork, formworkNames_);
        Line(301, n.Stecon, m.Stecon);
        Line(401, n.SteconFormwork, m.SteconFormwork);
        Line(501, n.GroundWork, m.GroundWork);
        for (std::size_t j = 0; j < kBelowUserItems; ++j)
            Line(502 + static_cast<int32_t>(j), belowNames_[j], m.BelowFormulas[j], m.BelowCounts[j],
                 m.BelowValues[j], nullptr);
        Line(601, n.Rubble, m.Rubble);
        Line(701, n.RubbleFormwork, m.RubbleFormwork);
        Line(801, n.Excavation, m.Excavation);
        Line(901, n.Fill, m.Fill);
        Line(1001, n.Stripping, m.Stripping);
        Line(1101, n.Backfill, m.Backfill);
        Line(1201, n.Surplus, m.Surplus);
        for (std::size_t i = 0; i < kMemoBarRows; ++i)
            Bar(2101, m.BarNames[i], m.BarDias[i], m.BarFormulas[i], m.BarCounts[i], m.BarValues[i],
                m.BarWelds[i]);
        for (std::size_t i = 0; i < kMemoAddedBars; ++i)
            Bar(2102, m.AddedNames[i], m.AddedDias[i], m.AddedFormulas[i], m.AddedCounts[i], m.AddedValues[i],
                m.AddedWelds[i]);
    }

  private:
    using Names = std::array<FszStr<20>, kTypeSlots>;

    static const FszStr<20>* KindOf(const Names& names, int32_t index) {
        return index >= 0 && index < kTypeSlots ? &names[static_cast<std::size_t>(index)] : nullptr;
    }

    template <std::size_t I>
    Level1Record& Row(int32_t code, const FszStr<I>& item, const FszStr<20>* kind) {
        Level1Record& r = out_.emplace_back();
        r.Head = head_;
        r.ItemCode = code;
        CopyText(r.ItemName, item);
        if (kind) CopyText(r.Kind, *kind);
        return r;
    }

    template <std::size_t I>
    void Line(int32_t code, const FszStr<I>& item, const FszStr<100>& formula, const FszStr<20>& count,
              const FszStr<10>& value, const FszStr<20>* kind) {
        if (!Reports(value)) return;
        Level1Record& r = Row(code, item, kind);
        CopyText(r.Formula, formula);
        CopyText(r.Count, count);
        CopyText(r.Value, value);
    }

    void Line(int32_t code, const FszStr<20>& item, const MemoLine& l) {
        Line(code, item, l.Formula, l.Count, l.Value, nullptr);
    }

    // The main line, the engine's rows 10..109 under their own names, then the added rows 0..9.
    void Part(const MemoPart& p, int32_t mainCode, int32_t rowCode, const FszStr<20>& mainName,
              const FszStr<20>& addedName, const Names& kinds) {
        Line(mainCode, mainName, p.Main.Formula, p.Main.Count, p.Main.Value, KindOf(kinds, p.MainType));
        for (std::size_t i = kMemoAddedRows; i < kMemoRows; ++i)
            Line(rowCode, p.RowNames[i], p.RowFormulas[i], p.RowCounts[i], p.RowValues[i],
                 KindOf(kinds, p.RowTypes[i]));
        for (std::size_t i = 0; i < kMemoAddedRows; ++i)
            Line(rowCode, addedName, p.RowFormulas[i], p.RowCounts[i], p.RowValues[i],
                 KindOf(kinds, p.RowTypes[i]));
    }

    template <std::size_t K>
    void Bar(int32_t code, const FszStr<K>& name, const FszStr<4>& dia, const FszStr<100>& formula,
             const FszStr<20>& count, const FszStr<10>& value, const FszStr<10>& weld) {
        if (!Reports(value)) return;
        Level1Record& r = Row(code, Items().Rebar, nullptr);
        CopyText(r.Kind, name);
        CopyText(r.Dia, dia);
        CopyText(r.Formula, formula);
        CopyText(r.Count, count);
        CopyText(r.Value, value);
        CopyText(r.Weld, weld);
    }

    ResultHead head_;
    std::vector<Level1Record>& out_;
    Names concreteNames_, formworkNames_;
    std::array<FszStr<20>, kBelowUserItems> belowNames_;
};

void FillBukkenMain(BukkenMainRecord& b, const CalcRunSettings& run) {
    const BuildingState& building = Building();
    const MxRangeRecord& mx = Defaults().MxRangeData;
    b.ProjectName.Set(building.ProjectHeader.Name);
    b.KgFlag.Set(run.KgOutput == 1 ? "1" : "0");
    for (std::size_t i = 0; i < kTypeSlots; ++i) {
        b.ConcreteNames[i].Set(run.ConcreteNames[i]);
        b.FormworkNames[i].Set(mx.KataNames[i]);
    }
    b.BuildingArea.Set(FloatToStrUp2(building.ProjectHeader.BuildingArea));
    b.TotalFloorArea.Set(FloatToStrUp2(building.ProjectHeader.TotalFloorArea));
    b.ConstructionArea.Set(FloatToStrUp2(building.ProjectHeader.ConstructionArea));
    for (std::size_t r = 1; r <= kBarRowSlots; ++r) {
        b.DiaNames[r - 1].Set(mx.DiaNames[r]);
        b.UnitWeights[r - 1].Set(FloatToStr3(mx.UnitWeights[r]));
        b.LossRates[r - 1].Set(FloatToStrUp2(run.LossRates[r]));
    }
    b.WeldLabels = run.GasStrings.Slots;
    const int32_t floors = std::min<int32_t>(building.FloorCount, kMaxFloorSlots);
    for (int32_t f = 1; f <= floors; ++f)
        b.FloorNames[static_cast<std::size_t>(f - 1)].Set(building.FloorNames[static_cast<std::size_t>(f)]);
    b.FloorCount = building.FloorCount;
}

// The girder group of a total: FG, FB, G or B.
std::vector<Level2Record>& GirderGroup(CalcWork& w, std::string_view name, int32_t pieces) {
    const bool hasG = HasLetter(name, 'G', 'g');
    const bool foundation = (!name.empty() && (name[0] == 'F' || name[0] == 'f')) ||
                            pieces == kDeductionPieces || pieces == kDeductionPiecesFB;
    if (foundation) return hasG || pieces == kDeductionPieces ? w.Level2List : w.Level2ListFB;
    return hasG || pieces == kDeductionPiecesG ? w.Level2ListG : w.Level2ListB;
}

// The files of one member type: level 1, level 2 and Buzai (one per level-2 list in use) and
// sub; Z the prefix letter of the miscellaneous-group files of slabs and walls.
struct TypeFiles {
    const char* Level1;
    std::array<const char*, 4> Level2;
    std::array<const char*, 4> Buzai;
    const char* Sub;
    const char* Z;
};

const TypeFiles* FilesOf(int32_t type) {
    static const std::array<TypeFiles, 11> files{{
        {"F-Level1_", {"F-Level2_"}, {"FBuzai_"}, "F-Sub_", nullptr},
        {"BC-Level1_", {"BC-Level2_"}, {"BCBuzai_"}, "BC-Sub_", nullptr},
        {"C-Level1_", {"C-Level2_"}, {"CBuzai_"}, "C-Sub_", nullptr},
        {"G-Level1_",
         {"FG-Level2_", "FB-Level2_", "G-Level2_", "B-Level2_"},
         {"FGBuzai_", "FBBuzai_", "GBuzai_", "BBuzai_"},
         "G-Sub_",
         nullptr},
        {"R-Level1_", {"R-Level2_"}, {"RBuzai_"}, "R-Sub_", nullptr},
        {"S-Level1_", {"S-Level2_", "Do-Level2_"}, {"SBuzai_", "DoBuzai_"}, "S-Sub_", "S"},
        {"W-Level1_", {"W-Level2_"}, {"WBuzai_"}, "W-Sub_", "W"},
        {"STR-Level1_", {"STR-Level2_"}, {"STRBuzai_"}, nullptr, nullptr},
        {"Z1-Level1_", {"Z1-Level2_"}, {"Z1Buzai_"}, "Z1-Sub_", nullptr},
        {"Z2-Level1_", {"Z2-Level2_"}, {"Z2Buzai_"}, "Z2-Sub_", nullptr},
        {"Z3-Level1_", {"Z3-Level2_"}, {"Z3Buzai_"}, "Z3-Sub_", nullptr},
    }};
    return type >= 1 && type <= 11 ? &files[static_cast<std::size_t>(type - 1)] : nullptr;
}

// The level-2 lists in the order of a type's files.
std::array<const std::vector<Level2Record>*, 4> Level2Lists(const CalcWork& w) {
    return {&w.Level2List, &w.Level2ListFB, &w.Level2ListG, &w.Level2ListB};
}

// A writer on its own, with its own set.
template <class Write>
void WriteAlone(const CalcWork& w, const CalcRunSettings& run, Write write) {
    ResultFileSet files(w, run);
    write(files);
}

std::string ZName(const char* letter, const char* part, int n) {
    return std::string(letter) + part + std::to_string(n) + "_";
}

template <class R>
void AppendFile(const CalcRunSettings& run, const std::string& name, std::vector<R>& list) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(run.WorkDir, name);
    } catch (const FileError& e) {
        ShowFileError(e);
        return;
    }
    if (!bytes) return;
    try {
        std::vector<R> records = ReadCountedRecords<R>(*bytes);
        list.insert(list.end(), records.begin(), records.end());
    } catch (const RecordError&) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
    }
}

}  // namespace

ResultFileSet::ResultFileSet(const CalcWork& w, const CalcRunSettings& run)
    : floor_(w.CalcFloor), dir_(run.WorkDir), listing_(run.WorkDir) {}

void ResultFileSet::Whole(std::string_view name, std::string_view bytes) {
    WriteDerivedFile(ResolveFileNoCase(dir_, name), bytes);
}

ResultHead ResultHeadOf(const CalcWork& w) {
    ResultHead h;
    h.MemberSortCode = GetMemberSortCode(w.CalcType);
    std::string typeName;
    MemberTypeName(w.CalcType, typeName);
    h.TypeName.Set(typeName);
    h.Floor = w.CalcFloor;
    h.FloorName.Set(FloorNameOf(w.CalcFloor));
    return h;
}

void MemberTypeName(int32_t type, std::string& text) {
    static constexpr std::array<const char*, 8> kNames{"基礎",   "基礎柱", "柱", "梁",
                                                       "耐圧版", "スラブ", "壁", "階段"};
    if (type >= kMemberFooting && type <= kMemberStair)
        text = kNames[static_cast<std::size_t>(type - 1)];
    else if (type >= kMemberZatsu1 && type <= kMemberZatsu3)
        text = Defaults().ZatsuNames[static_cast<std::size_t>(type - kMemberZatsu1)];
}

int32_t GetMemberSortCode(int32_t type) {
    switch (type) {
        case kMemberFooting:
            return 1;
        case kMemberBaseColumn:
            return 11;
        case kMemberColumn:
            return 2;
        case kMemberGirder:
            return 3;
        case kMemberRPlate:
            return 4;
        case kMemberSlab:
            return 5;
        case kMemberWall:
            return 6;
        case kMemberStair:
            return 7;
        case kMemberZatsu1:
        case kMemberZatsu2:
        case kMemberZatsu3:
            return type - 1;
        default:
            return 0;
    }
}

float QuantityValue(std::string_view text) {
    const auto v = ParseReal(text);
    return v ? static_cast<float>(*v) : 0.0f;
}

void MakeLevel1Rows(CalcWork& w, const CalcRunSettings& run) {
    w.Level1List.clear();
    Level1Rows rows(w, run, w.Level1List);
    for (const MemoBlock& m : w.MemoList) rows.Memo(m);
}

void MakeLevel2Records(CalcWork& w, CalcRunSettings& run) {
    w.Level2List.clear();
    w.Level2ListFB.clear();
    w.Level2ListG.clear();
    w.Level2ListB.clear();
    const ResultHead head = ResultHeadOf(w);
    const auto& weights = Defaults().MxRangeData.UnitWeights;
    for (const MemberTotalRecord& t : w.TotalList) {
        Level2Record r;
        r.Head = head;
        CopyText(r.Name, t.Name);
        r.Q.Pieces = t.Q.Pieces;
        CopyTexts(r.Q.Concrete, t.Q.Concrete);
        CopyTexts(r.Q.Formwork, t.Q.Formwork);
        CopyTexts(r.Q.Earthwork, t.Q.Earthwork);
        CopyTexts(r.Q.Welds, t.Q.Welds);
        CopyTexts(r.Q.Below, t.Q.Below);
        if (run.KgOutput == 1) {
            for (std::size_t i = 0; i < kBarRowSlots; ++i)
                r.Q.Rebar[i].Set(FloatToStrUp2(QuantityValue(t.Q.Rebar[i].Sjis()) * weights[i + 1]));
        } else {
            CopyTexts(r.Q.Rebar, t.Q.Rebar);
        }
        const std::string_view name = t.Name.Sjis();
        if (w.CalcType == kMemberGirder)
            GirderGroup(w, name, t.Q.Pieces).push_back(r);
        else if (w.CalcType == kMemberSlab && !name.empty() && (name[0] == 'D' || name[0] == 'd'))
            w.Level2ListFB.push_back(r);
        else
            w.Level2List.push_back(r);
    }
    if (run.LossRateOn == 0) run.LossRates.fill(0);
    FillBukkenMain(w.BukkenMainData, run);
}

void WriteBuzaiFiles(const CalcWork& w, const CalcRunSettings& run) {
    WriteAlone(w, run, [&](ResultFileSet& files) { WriteBuzaiFiles(w, files); });
}

void WriteBuzaiFiles(const CalcWork& w, ResultFileSet& files) {
    const TypeFiles* t = FilesOf(w.CalcType);
    if (!t) return;
    const auto lists = Level2Lists(w);
    for (std::size_t i = 0; i < t->Buzai.size() && t->Buzai[i]; ++i) files.Counted(t->Buzai[i], *lists[i]);
}

void WriteLevelFiles(CalcWork& w, const CalcRunSettings& run) {
    WriteAlone(w, run, [&](ResultFileSet& files) { WriteLevelFiles(w, run, files); });
}

void WriteLevelFiles(CalcWork& w, const CalcRunSettings& run, ResultFileSet& files) {
    const TypeFiles* t = FilesOf(w.CalcType);
    if (!t) return;
    if (w.CalcType == kMemberColumn) {
        files.Counted("C-Level1G_", w.Level1List);
        for (Level1Record& r : w.Level1List) {
            const std::string_view weld = r.Weld.Sjis();
            const std::size_t cut = weld.find('%');
            if (cut != std::string_view::npos) r.Weld.raw[0] = static_cast<uint8_t>(cut);
        }
    }
    files.Counted(t->Level1, w.Level1List);
    const auto lists = Level2Lists(w);
    for (std::size_t i = 0; i < t->Level2.size() && t->Level2[i]; ++i) files.Counted(t->Level2[i], *lists[i]);
    files.Whole("BukkenMain.tes", RecordImage(w.BukkenMainData));
    for (const NamedImage& f : RunConditionImages(run.CalcCond, run.CalcCond2, run.YoboriFix))
        files.Whole(f.Name, f.Bytes);
}

void WriteSubFile(const CalcWork& w, const CalcRunSettings& run) {
    WriteAlone(w, run, [&](ResultFileSet& files) { WriteSubFile(w, files); });
}

void WriteSubFile(const CalcWork& w, ResultFileSet& files) {
    const TypeFiles* t = FilesOf(w.CalcType);
    if (t && t->Sub) files.Counted(t->Sub, w.SubList);
}

void WriteZLevelFiles(const CalcWork& w, const CalcRunSettings& run) {
    WriteAlone(w, run, [&](ResultFileSet& files) { WriteZLevelFiles(w, files); });
}

void WriteZLevelFiles(const CalcWork& w, ResultFileSet& files) {
    const TypeFiles* t = FilesOf(w.CalcType);
    if (!t || !t->Z) return;
    for (int n = 1; n <= kMiscGroups; ++n) files.Counted(ZName(t->Z, "-Level1Z", n), w.ZMemoLists[n - 1]);
    for (int n = 1; n <= kMiscGroups; ++n) files.Counted(ZName(t->Z, "-Level2Z", n), w.ZTotalLists[n - 1]);
}

void WriteZSubFiles(const CalcWork& w, const CalcRunSettings& run) {
    WriteAlone(w, run, [&](ResultFileSet& files) { WriteZSubFiles(w, files); });
}

void WriteZSubFiles(const CalcWork& w, ResultFileSet& files) {
    const TypeFiles* t = FilesOf(w.CalcType);
    if (!t || !t->Z) return;
    for (int n = 1; n <= kMiscGroups; ++n) files.Counted(ZName(t->Z, "-Sub_Z", n), w.ZSubLists[n - 1]);
}

void LoadMiscGroupLists(CalcWork& w, const CalcRunSettings& run) {
    const int n = w.CalcType - kMemberZatsu1 + 1;
    if (n < 1 || n > kMiscGroups) return;
    auto file = [&](const char* letter, const char* part) {
        return FloorFileName(ZName(letter, part, n), w.CalcFloor);
    };
    AppendFile(run, file("S", "-Level1Z"), w.MemoList);
    AppendFile(run, file("S", "-Sub_Z"), w.SubList);
    AppendFile(run, file("W", "-Level1Z"), w.MemoList);
    AppendFile(run, file("W", "-Sub_Z"), w.SubList);
    AppendFile(run, file("S", "-Level2Z"), w.TotalList);
    AppendFile(run, file("W", "-Level2Z"), w.TotalList);
}

}  // namespace tesk
