#include "core/lists/LstRecords.h"

namespace tesk {

namespace {

template <class T, std::size_t N>
void ReadSingles(RecordReader& in, std::array<T, N>& a) {
    for (auto& v : a) v = in.ReadSingle();
}
template <class T, std::size_t N>
void WriteSingles(RecordWriter& out, const std::array<T, N>& a) {
    for (auto v : a) out.WriteSingle(v);
}
template <std::size_t N>
void ReadRows(RecordReader& in, std::array<IronRow, N>& rows) {
    for (auto& r : rows) r.Read(in);
}
template <std::size_t N>
void WriteRows(RecordWriter& out, const std::array<IronRow, N>& rows) {
    for (const auto& r : rows) r.Write(out);
}
template <std::size_t N>
void CleanRows(std::array<IronRow, N>& rows) {
    for (auto& r : rows) r.Clean();
}
template <std::size_t N>
void ReadBytesInto(RecordReader& in, std::array<uint8_t, N>& a) {
    for (auto& v : a) v = in.ReadByte();
}
template <std::size_t N>
void WriteBytesFrom(RecordWriter& out, const std::array<uint8_t, N>& a) {
    for (auto v : a) out.WriteByte(v);
}

}  // namespace

void IronRow::Clean() {
    if (Dia1 == 0) Number1 = 0;
    if (Dia2 == 0) Number2 = 0;
}

void IronRow::Read(RecordReader& in) {
    Dia1 = in.ReadInt32();
    Dia2 = in.ReadInt32();
    Number1 = in.ReadInt32();
    Number2 = in.ReadInt32();
    PitchMode = in.ReadByte();
    pad.Read(in);
    NumberKind = in.ReadInt32();
    Multiplier = in.ReadInt32();
}

void IronRow::Write(RecordWriter& out) const {
    out.WriteInt32(Dia1);
    out.WriteInt32(Dia2);
    out.WriteInt32(Number1);
    out.WriteInt32(Number2);
    out.WriteByte(PitchMode);
    pad.Write(out);
    out.WriteInt32(NumberKind);
    out.WriteInt32(Multiplier);
}

void HoopRow::Read(RecordReader& in) {
    Dia = in.ReadInt32();
    Count = in.ReadInt32();
    PitchFlag = in.ReadByte();
    pad.Read(in);
    InUse = in.ReadInt32();
    LegsAcross = in.ReadInt32();
    LegsAlong = in.ReadInt32();
    CorrAcross = in.ReadSingle();
    CorrAcrossPlaces = in.ReadInt32();
    CorrAlong = in.ReadSingle();
    CorrAlongPlaces = in.ReadInt32();
}

void HoopRow::Write(RecordWriter& out) const {
    out.WriteInt32(Dia);
    out.WriteInt32(Count);
    out.WriteByte(PitchFlag);
    pad.Write(out);
    out.WriteInt32(InUse);
    out.WriteInt32(LegsAcross);
    out.WriteInt32(LegsAlong);
    out.WriteSingle(CorrAcross);
    out.WriteInt32(CorrAcrossPlaces);
    out.WriteSingle(CorrAlong);
    out.WriteInt32(CorrAlongPlaces);
}

void AddPartBlock::Read(RecordReader& in, bool footingOrder) {
    const std::array<std::array<AddPartLine, 10>*, 3> groups{&Concrete, &Formwork, &Rebar};
    auto formulas = [&] {
        for (auto* g : groups)
            for (auto& l : *g) l.Formula.Read(in);
    };
    auto multipliers = [&] {
        for (auto* g : groups)
            for (auto& l : *g) l.Multiplier.Read(in);
    };
    if (footingOrder) {
        multipliers();
        formulas();
    } else {
        formulas();
        multipliers();
    }
    for (auto& l : Concrete) l.Kind = in.ReadInt32();
    for (auto& l : Formwork) l.Kind = in.ReadInt32();
    for (auto* g : groups)
        for (auto& l : *g) l.Memo.Read(in);
    pad.Read(in);
    for (auto* g : groups)
        for (auto& l : *g) l.Result = in.ReadSingle();
    for (auto& l : Rebar) l.Kind = in.ReadInt32();
}

void AddPartBlock::Write(RecordWriter& out, bool footingOrder) const {
    const std::array<const std::array<AddPartLine, 10>*, 3> groups{&Concrete, &Formwork, &Rebar};
    auto formulas = [&] {
        for (const auto* g : groups)
            for (const auto& l : *g) l.Formula.Write(out);
    };
    auto multipliers = [&] {
        for (const auto* g : groups)
            for (const auto& l : *g) l.Multiplier.Write(out);
    };
    if (footingOrder) {
        multipliers();
        formulas();
    } else {
        formulas();
        multipliers();
    }
    for (const auto& l : Concrete) out.WriteInt32(l.Kind);
    for (const auto& l : Formwork) out.WriteInt32(l.Kind);
    for (const auto* g : groups)
        for (const auto& l : *g) l.Memo.Write(out);
    pad.Write(out);
    for (const auto* g : groups)
        for (const auto& l : *g) out.WriteSingle(l.Result);
    for (const auto& l : Rebar) out.WriteInt32(l.Kind);
}

void AddPartBlock::Clear() {
    for (auto* g : {&Concrete, &Formwork, &Rebar}) g->fill(AddPartLine{});
}

void VoidSlabBarRow::Clean() {
    for (int k = 0; k < 4; ++k)
        if (Words[6 + k] == 0) Words[10 + k] = 0;
}

void VoidSlabBarRow::Read(RecordReader& in) {
    for (auto& w : Words) w = in.ReadInt32();
}

void VoidSlabBarRow::Write(RecordWriter& out) const {
    for (auto w : Words) out.WriteInt32(w);
}

void FootingLstRecord::Clean() { CleanRows(Rows); }

void FootingLstRecord::Read(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    ShapeType = in.ReadInt32();
    ReadSingles(in, Size3);
    for (auto& c : CutOut) ReadSingles(in, c);
    H1 = in.ReadSingle();
    H2 = in.ReadSingle();
    H3 = in.ReadSingle();
    ReadRows(in, Rows);
    BelowLocation = in.ReadSingle();
    SubBase = in.ReadSingle();
    Rubble = in.ReadSingle();
    CalcConcrete = in.ReadByte();
    CalcFormwork = in.ReadByte();
    CalcEarthwork = in.ReadByte();
    pad251.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
    AddPart.Read(in, true);
}

void FootingLstRecord::Write(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    out.WriteInt32(ShapeType);
    WriteSingles(out, Size3);
    for (const auto& c : CutOut) WriteSingles(out, c);
    out.WriteSingle(H1);
    out.WriteSingle(H2);
    out.WriteSingle(H3);
    WriteRows(out, Rows);
    out.WriteSingle(BelowLocation);
    out.WriteSingle(SubBase);
    out.WriteSingle(Rubble);
    out.WriteByte(CalcConcrete);
    out.WriteByte(CalcFormwork);
    out.WriteByte(CalcEarthwork);
    pad251.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
    AddPart.Write(out, true);
}

void ColumnBody::ReadBody(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    ShapeType = in.ReadInt32();
    ReadSingles(in, Size3);
    HoopX = in.ReadSingle();
    HoopY = in.ReadSingle();
    ReadRows(in, Rows);
    BaseTieAnswer = in.ReadInt32();
    HoopShapes = in.ReadInt32();
    CalcConcrete = in.ReadByte();
    CalcFormwork = in.ReadByte();
    pad322.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
}

void ColumnBody::WriteBody(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    out.WriteInt32(ShapeType);
    WriteSingles(out, Size3);
    out.WriteSingle(HoopX);
    out.WriteSingle(HoopY);
    WriteRows(out, Rows);
    out.WriteInt32(BaseTieAnswer);
    out.WriteInt32(HoopShapes);
    out.WriteByte(CalcConcrete);
    out.WriteByte(CalcFormwork);
    pad322.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
}

void ColumnLstRecord::Clean() { CleanRows(Rows); }

void ColumnLstRecord::Read(RecordReader& in) {
    ReadBody(in);
    AddPart.Read(in);
}

void ColumnLstRecord::Write(RecordWriter& out) const {
    WriteBody(out);
    AddPart.Write(out);
}

void BaseColumnLstRecord::Clean() {
    for (int r : {kMainA, kMainB, kGHoop, kDiamond, kTieX, kTieY}) Rows[r].Clean();
}

void BaseColumnLstRecord::Read(RecordReader& in) {
    ReadBody(in);
    TopLevel = in.ReadSingle();
    BarRise = in.ReadSingle();
    AddPart.Read(in);
}

void BaseColumnLstRecord::Write(RecordWriter& out) const {
    WriteBody(out);
    out.WriteSingle(TopLevel);
    out.WriteSingle(BarRise);
    AddPart.Write(out);
}

void ColumnHoopRecord::Read(RecordReader& in) {
    for (auto& r : Rows) r.Read(in);
}
void ColumnHoopRecord::Write(RecordWriter& out) const {
    for (const auto& r : Rows) r.Write(out);
}
void BaseColumnHoopRecord::Read(RecordReader& in) {
    for (auto& r : Rows) r.Read(in);
}
void BaseColumnHoopRecord::Write(RecordWriter& out) const {
    for (const auto& r : Rows) r.Write(out);
}

void ColumnAddRecord::Clean() { CleanRows(Rows); }
void ColumnAddRecord::Read(RecordReader& in) { ReadRows(in, Rows); }
void ColumnAddRecord::Write(RecordWriter& out) const { WriteRows(out, Rows); }

void GirderLstRecord::Clean() { CleanRows(Rows); }

void GirderLstRecord::Read(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    auto readSection = [&](GirderSection& s) {
        s.Width = in.ReadSingle();
        s.Depth = in.ReadSingle();
        s.StpWidth = in.ReadSingle();
        s.StpHeight = in.ReadSingle();
    };
    readSection(Sections[0]);
    Top = in.ReadSingle();
    HaunchA.Read(in);
    pad39.Read(in);
    readSection(Sections[1]);
    readSection(Sections[2]);
    HaunchC.Read(in);
    pad83.Read(in);
    ReadRows(in, Rows);
    StrShape = in.ReadInt32();
    BelowLocation = in.ReadSingle();
    SubBase = in.ReadSingle();
    CalcConcrete = in.ReadByte();
    CalcFormwork = in.ReadByte();
    CalcEarthwork = in.ReadByte();
    pad547.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
    AddPart.Read(in);
}

void GirderLstRecord::Write(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    auto writeSection = [&](const GirderSection& s) {
        out.WriteSingle(s.Width);
        out.WriteSingle(s.Depth);
        out.WriteSingle(s.StpWidth);
        out.WriteSingle(s.StpHeight);
    };
    writeSection(Sections[0]);
    out.WriteSingle(Top);
    HaunchA.Write(out);
    pad39.Write(out);
    writeSection(Sections[1]);
    writeSection(Sections[2]);
    HaunchC.Write(out);
    pad83.Write(out);
    WriteRows(out, Rows);
    out.WriteInt32(StrShape);
    out.WriteSingle(BelowLocation);
    out.WriteSingle(SubBase);
    out.WriteByte(CalcConcrete);
    out.WriteByte(CalcFormwork);
    out.WriteByte(CalcEarthwork);
    pad547.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
    AddPart.Write(out);
}

void SlabLstRecord::Clean() { CleanRows(Rows); }

void SlabLstRecord::Read(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    Thickness = in.ReadSingle();
    ReadRows(in, Rows);
    Mochi = in.ReadByte();
    ReadBytesInto(in, Bend);
    pad409.Read(in);
    BelowLocation = in.ReadSingle();
    SubBase = in.ReadSingle();
    ReadBytesInto(in, CalcFlags);
    pad423.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
    AddPart.Read(in);
}

void SlabLstRecord::Write(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    out.WriteSingle(Thickness);
    WriteRows(out, Rows);
    out.WriteByte(Mochi);
    WriteBytesFrom(out, Bend);
    pad409.Write(out);
    out.WriteSingle(BelowLocation);
    out.WriteSingle(SubBase);
    WriteBytesFrom(out, CalcFlags);
    pad423.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
    AddPart.Write(out);
}

void SlabVoidPartRecord::ClearOpenings() {
    for (auto& p : OpeningPos) p.text.clear();
    OpeningX.fill(0);
    OpeningY.fill(0);
    DeductConcrete.fill(0);
    DeductFormwork.fill(0);
    DeductRebar.fill(0);
}

void SlabVoidPartRecord::Clean() {
    CleanRows(Pos4);
    CleanRows(ShortTies);
    CleanRows(LongTies);
}

void SlabVoidPartRecord::Read(RecordReader& in) {
    Flag0 = in.ReadByte();
    Flag1 = in.ReadByte();
    pad2.Read(in);
    ReadRows(in, Pos4);
    for (auto& p : ShortStarPairs)
        for (auto& v : p) v = in.ReadInt32();
    ReadRows(in, ShortTies);
    for (auto& p : LongStarPairs)
        for (auto& v : p) v = in.ReadInt32();
    ReadRows(in, LongTies);
    for (auto& t : EndTexts) t.Read(in);
    for (auto& p : OpeningPos) p.Read(in);
    pad522.Read(in);
    ReadSingles(in, OpeningX);
    ReadSingles(in, OpeningY);
    ReadBytesInto(in, DeductConcrete);
    ReadBytesInto(in, DeductFormwork);
    ReadBytesInto(in, DeductRebar);
    pad579.Read(in);
}

void SlabVoidPartRecord::Write(RecordWriter& out) const {
    out.WriteByte(Flag0);
    out.WriteByte(Flag1);
    pad2.Write(out);
    WriteRows(out, Pos4);
    for (const auto& p : ShortStarPairs)
        for (auto v : p) out.WriteInt32(v);
    WriteRows(out, ShortTies);
    for (const auto& p : LongStarPairs)
        for (auto v : p) out.WriteInt32(v);
    WriteRows(out, LongTies);
    for (const auto& t : EndTexts) t.Write(out);
    for (const auto& p : OpeningPos) p.Write(out);
    pad522.Write(out);
    WriteSingles(out, OpeningX);
    WriteSingles(out, OpeningY);
    WriteBytesFrom(out, DeductConcrete);
    WriteBytesFrom(out, DeductFormwork);
    WriteBytesFrom(out, DeductRebar);
    pad579.Write(out);
}

void VoidSlabLstRecord::Clean() {
    for (auto& b : Blocks)
        for (auto& r : b.Bars) r.Clean();
}

void VoidSlabLstRecord::Read(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    Thickness = in.ReadSingle();
    unused12.Read(in);
    VoidWidth = in.ReadSingle();
    VoidLength = in.ReadSingle();
    VoidDepth = in.ReadSingle();
    VoidStart = in.ReadSingle();
    VoidPitch = in.ReadSingle();
    for (auto& b : Blocks) {
        b.VoidsPerPitch = in.ReadInt32();
        b.SideLabel.Read(in);
        b.pad14.Read(in);
        b.Width = in.ReadSingle();
        b.Spacing = in.ReadSingle();
        for (auto& r : b.Bars) r.Read(in);
        b.rest.Read(in);
    }
    for (auto& l : RangeLetters) l.Read(in);
    for (auto& t : EndTexts) t.Read(in);
    unused1510.Read(in);
    BelowLocation = in.ReadSingle();
    SubBase = in.ReadSingle();
    CalcConcrete = in.ReadByte();
    CalcFormwork = in.ReadByte();
    CalcEarthwork = in.ReadByte();
    pad1627.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
    AddPart.Read(in);
}

void VoidSlabLstRecord::Write(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    out.WriteSingle(Thickness);
    unused12.Write(out);
    out.WriteSingle(VoidWidth);
    out.WriteSingle(VoidLength);
    out.WriteSingle(VoidDepth);
    out.WriteSingle(VoidStart);
    out.WriteSingle(VoidPitch);
    for (const auto& b : Blocks) {
        out.WriteInt32(b.VoidsPerPitch);
        b.SideLabel.Write(out);
        b.pad14.Write(out);
        out.WriteSingle(b.Width);
        out.WriteSingle(b.Spacing);
        for (const auto& r : b.Bars) r.Write(out);
        b.rest.Write(out);
    }
    for (const auto& l : RangeLetters) l.Write(out);
    for (const auto& t : EndTexts) t.Write(out);
    unused1510.Write(out);
    out.WriteSingle(BelowLocation);
    out.WriteSingle(SubBase);
    out.WriteByte(CalcConcrete);
    out.WriteByte(CalcFormwork);
    out.WriteByte(CalcEarthwork);
    pad1627.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
    AddPart.Write(out);
}

void WallLstRecord::Clean() { CleanRows(Rows); }

void WallLstRecord::Read(RecordReader& in) {
    Name.Read(in);
    pad7.Read(in);
    TopThickness = in.ReadSingle();
    BottomThickness = in.ReadSingle();
    TaperHeight.Read(in);
    pad27.Read(in);
    ReadRows(in, Rows);
    SingleDouble = in.ReadInt32();
    BelowLocation = in.ReadSingle();
    SubBase = in.ReadSingle();
    CalcConcrete = in.ReadByte();
    CalcFormwork = in.ReadByte();
    CalcEarthwork = in.ReadByte();
    pad323.Read(in);
    FormworkType = in.ReadInt32();
    ConcreteType = in.ReadInt32();
    AddPart.Read(in);
}

void WallLstRecord::Write(RecordWriter& out) const {
    Name.Write(out);
    pad7.Write(out);
    out.WriteSingle(TopThickness);
    out.WriteSingle(BottomThickness);
    TaperHeight.Write(out);
    pad27.Write(out);
    WriteRows(out, Rows);
    out.WriteInt32(SingleDouble);
    out.WriteSingle(BelowLocation);
    out.WriteSingle(SubBase);
    out.WriteByte(CalcConcrete);
    out.WriteByte(CalcFormwork);
    out.WriteByte(CalcEarthwork);
    pad323.Write(out);
    out.WriteInt32(FormworkType);
    out.WriteInt32(ConcreteType);
    AddPart.Write(out);
}

void SecNumTable::Read(RecordReader& in) {
    for (auto& c : Counts) c = in.ReadInt32();
}

void SecNumTable::Write(RecordWriter& out) const {
    for (auto c : Counts) out.WriteInt32(c);
}

}  // namespace tesk
