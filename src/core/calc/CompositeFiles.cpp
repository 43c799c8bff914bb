#include "core/calc/CompositeFiles.h"

#include <algorithm>

namespace tesk {

template <class IO>
void MashiBasisRecord::Fields(IO& io) {
    io.Field(MinThickness);
    io.Field(NarrowWidth);
    io.Field(CornerDia);
    io.Field(NarrowCount);
    io.Field(WideCount);
    io.Field(Anchorage);
    io.Field(StirrupExtensions);
    io.Field(CornerPitch);
    io.Field(reserved66);
    io.Field(CornerDiaMode);
    io.Field(ByCount);
    io.Field(reserved73);
}

void MashiBasisRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MashiBasisRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void MashiBasisSubRecord::Fields(IO& io) {
    io.Field(Additions);
    io.Field(PlainNames);
    io.Field(reserved30);
}

void MashiBasisSubRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MashiBasisSubRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void SlitPatternRecord::Fields(IO& io) {
    io.Field(Width);
    io.Field(Code);
    io.Field(reserved8);
    io.Field(Anchoring);
    io.Field(Dowels);
    io.Field(ReinforcementA);
    io.Field(ReinforcementB);
    io.Field(DowelFormula);
    io.Field(FormulaA);
    io.Field(FormulaB);
    io.Field(BTakesWallBars);
    io.Field(DowelLayout);
}

void SlitPatternRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SlitPatternRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void FixSizeRecord::Fields(IO& io) {
    io.Field(First);
    io.Field(ShapeKind);
    io.Field(Name);
    io.Field(reserved15);
    io.Field(PointCount);
    io.Field(X);
    io.Field(Y);
    io.Field(HalfWidth);
    io.Field(HalfHeight);
    io.Field(MinX);
    io.Field(MaxX);
    io.Field(MinY);
    io.Field(MaxY);
    io.Field(reserved108);
    io.Field(TypeName);
    io.Field(Shape);
    io.Field(Sizes);
    io.Field(WallBeamName);
}

void FixSizeRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FixSizeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

FixSizeRecord FixSizeFromOpening(const OpeningCalcRecord& opening) {
    FixSizeRecord r;
    r.Name.raw = opening.Name.raw;
    r.TypeName.raw = opening.Name.raw;
    r.Shape.raw = opening.Shape.raw;
    for (std::size_t i = 0; i < r.Sizes.size(); ++i) r.Sizes[i].raw = opening.Sizes[i].raw;
    r.WallBeamName.raw = opening.WallBeamName.raw;
    return r;
}

std::vector<FixSizeRecord> FreeOpenings(const FixSizeFile& file) {
    const auto saved = std::min(static_cast<std::size_t>(std::max(file.SavedCount, 0)), file.Records.size());
    return {file.Records.begin() + static_cast<std::ptrdiff_t>(saved), file.Records.end()};
}

FixSizeFile ReadFixSizeFile(std::string_view bytes) {
    RecordReader in(bytes);
    FixSizeFile file;
    file.SavedCount = in.ReadInt32();
    file.Records = ReadList<FixSizeRecord>(in, in.Remaining() / FixSizeRecord::Size);
    return file;
}

std::string FixSizeFileImage(const FixSizeFile& file) {
    RecordWriter out;
    out.WriteInt32(file.SavedCount);
    WriteList(out, file.Records);
    return out.Take();
}

SlitPatternTable ReadSlitPatterns(std::string_view bytes) {
    RecordReader in(bytes);
    in.CheckCount(kSlitPatterns, kSlitPatterns, SlitPatternRecord::Size);
    SlitPatternTable t;
    for (auto& p : t) p.Read(in);
    return t;
}

std::string SlitPatternsImage(const SlitPatternTable& patterns) {
    RecordWriter out;
    for (const auto& p : patterns) p.Write(out);
    return out.Take();
}

MashiBasisRecord DefaultMashiBasis() {
    MashiBasisRecord r;
    r.MinThickness.Set("70");
    r.NarrowWidth.Set("350");
    r.CornerDia.Set("D16");
    r.NarrowCount.Set("2");
    r.WideCount.Set("3");
    r.Anchorage.Set("0");
    for (auto& e : r.StirrupExtensions) e.Set("35");
    r.CornerPitch.Set("300");
    r.CornerDiaMode = 0;
    r.ByCount = 1;
    return r;
}

SlitPatternTable DefaultSlitPatterns() {
    static constexpr const char* kCodes[kSlitPatterns] = {"S1V", "S2V", "S1H", "S2H",
                                                          "D1V", "D2V", "D1H", "D2H"};
    SlitPatternTable t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        SlitPatternRecord& p = t[i];
        p.Code.Set(kCodes[i]);
        // Dowels D13 @400, reinforcement A D13 one bar, reinforcement B none by pitch.
        p.Dowels.Dia1 = 2;
        p.Dowels.Number1 = 400;
        p.Dowels.PitchMode = 1;
        p.Dowels.NumberKind = 1;
        p.DowelFormula.Set("45d+45d");
        p.ReinforcementA.Dia1 = 2;
        p.ReinforcementA.Number1 = 1;
        p.ReinforcementA.NumberKind = 1;
        p.FormulaA.Set("L");
        p.ReinforcementB.PitchMode = 1;
    }
    return t;
}

std::vector<SlitTypeName> DefaultSlitTypeNames() {
    std::vector<SlitTypeName> names(2);
    names[0].Name.Set("完全スリット");
    names[1].Name.Set("部分スリット");
    return names;
}

std::vector<SlitTypeName> ReadSlitTypeFile(std::string_view bytes) {
    RecordReader in(bytes);
    const int32_t count = in.ReadInt32();
    in.CheckCount(count, kSlitTypeCapacity, 0);
    const auto whole =
        std::min<std::size_t>(static_cast<std::size_t>(count), in.Remaining() / SlitTypeName::Size);
    return ReadRecords<SlitTypeName>(in, whole);
}

std::string SlitTypeFileImage(const std::vector<SlitTypeName>& names) { return CountedRecordsImage(names); }

}  // namespace tesk
