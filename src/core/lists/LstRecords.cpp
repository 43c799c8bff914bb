#include "core/lists/LstRecords.h"

namespace tesk {

namespace {

template <std::size_t N>
void CleanRows(std::array<IronRow, N>& rows) {
    for (auto& r : rows) r.Clean();
}

}  // namespace

void IronRow::Clean() {
    if (Dia1 == 0) Number1 = 0;
    if (Dia2 == 0) Number2 = 0;
}

template <class IO>
void IronRow::Fields(IO& io) {
    io.Field(Dia1);
    io.Field(Dia2);
    io.Field(Number1);
    io.Field(Number2);
    io.Field(PitchMode);
    io.Field(pad);
    io.Field(NumberKind);
    io.Field(Multiplier);
}

void IronRow::Read(RecordReader& in) { ReadFields(in, *this); }
void IronRow::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void HoopRow::Fields(IO& io) {
    io.Field(Dia);
    io.Field(Count);
    io.Field(PitchFlag);
    io.Field(pad);
    io.Field(InUse);
    io.Field(LegsAcross);
    io.Field(LegsAlong);
    io.Field(CorrAcross);
    io.Field(CorrAcrossPlaces);
    io.Field(CorrAlong);
    io.Field(CorrAlongPlaces);
}

void HoopRow::Read(RecordReader& in) { ReadFields(in, *this); }
void HoopRow::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void AddPartBlock::Fields(IO& io, bool footingOrder) {
    const std::array<std::array<AddPartLine, 10>*, 3> groups{&Concrete, &Formwork, &Rebar};
    auto formulas = [&] {
        for (auto* g : groups)
            for (auto& l : *g) io.Field(l.Formula);
    };
    auto multipliers = [&] {
        for (auto* g : groups)
            for (auto& l : *g) io.Field(l.Multiplier);
    };
    if (footingOrder) {
        multipliers();
        formulas();
    } else {
        formulas();
        multipliers();
    }
    for (auto& l : Concrete) io.Field(l.Kind);
    for (auto& l : Formwork) io.Field(l.Kind);
    for (auto* g : groups)
        for (auto& l : *g) io.Field(l.Memo);
    io.Field(pad);
    for (auto* g : groups)
        for (auto& l : *g) io.Field(l.Result);
    for (auto& l : Rebar) io.Field(l.Kind);
}

void AddPartBlock::Read(RecordReader& in, bool footingOrder) { ReadFields(in, *this, footingOrder); }
void AddPartBlock::Write(RecordWriter& out, bool footingOrder) const {
    WriteFields(out, *this, footingOrder);
}

void AddPartBlock::Clear() {
    for (auto* g : {&Concrete, &Formwork, &Rebar}) g->fill(AddPartLine{});
}

template <class IO>
void ListTail::Fields(IO& io, float* footingRubble) {
    io.Field(BelowLocation);
    io.Field(SubBase);
    if (footingRubble) io.Field(*footingRubble);
    io.Field(CalcConcrete);
    io.Field(CalcFormwork);
    io.Field(CalcEarthwork);
    io.Field(padFlags);
    io.Field(FormworkType);
    io.Field(ConcreteType);
    AddPart.Fields(io, footingRubble != nullptr);
}

void VoidSlabBarRow::Clean() {
    for (int k = 0; k < 4; ++k)
        if (Words[6 + k] == 0) Words[10 + k] = 0;
}

void VoidSlabBarRow::Read(RecordReader& in) { ReadFields(in, *this); }
void VoidSlabBarRow::Write(RecordWriter& out) const { WriteFields(out, *this); }

void FootingLstRecord::Clean() { CleanRows(Rows); }

template <class IO>
void FootingLstRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(ShapeType);
    io.Field(Size3);
    io.Field(CutOut);
    io.Field(H1);
    io.Field(H2);
    io.Field(H3);
    io.Field(Rows);
    ListTail::Fields(io, &Rubble);
}

void FootingLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void FootingLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ColumnBody::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(ShapeType);
    io.Field(Size3);
    io.Field(HoopX);
    io.Field(HoopY);
    io.Field(Rows);
    io.Field(BaseTieAnswer);
    io.Field(HoopShapes);
    io.Field(CalcConcrete);
    io.Field(CalcFormwork);
    io.Field(pad322);
    io.Field(FormworkType);
    io.Field(ConcreteType);
}

void ColumnBody::WriteBody(RecordWriter& out) const { WriteFields<ColumnBody>(out, *this); }

void ColumnLstRecord::Clean() { CleanRows(Rows); }

template <class IO>
void ColumnLstRecord::Fields(IO& io) {
    ColumnBody::Fields(io);
    AddPart.Fields(io, false);
}

void ColumnLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ColumnLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void BaseColumnLstRecord::Clean() {
    for (int r : {kMainA, kMainB, kGHoop, kDiamond, kTieX, kTieY}) Rows[r].Clean();
}

template <class IO>
void BaseColumnLstRecord::Fields(IO& io) {
    ColumnBody::Fields(io);
    io.Field(TopLevel);
    io.Field(BarRise);
    AddPart.Fields(io, false);
}

void BaseColumnLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BaseColumnLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void ColumnHoopRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ColumnHoopRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }
void BaseColumnHoopRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BaseColumnHoopRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void ColumnAddRecord::Clean() { CleanRows(Rows); }
void ColumnAddRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ColumnAddRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void GirderLstRecord::Clean() { CleanRows(Rows); }

template <class IO>
void GirderLstRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    Sections[0].Fields(io);
    io.Field(Top);
    io.Field(HaunchA);
    io.Field(pad39);
    Sections[1].Fields(io);
    Sections[2].Fields(io);
    io.Field(HaunchC);
    io.Field(pad83);
    io.Field(Rows);
    io.Field(StrShape);
    ListTail::Fields(io);
}

void GirderLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void GirderLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void SlabLstRecord::Clean() { CleanRows(Rows); }

template <class IO>
void SlabLstRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(Thickness);
    io.Field(Rows);
    io.Field(Mochi);
    io.Field(Bend);
    io.Field(pad409);
    io.Field(BelowLocation);
    io.Field(SubBase);
    io.Field(CalcFlags);
    io.Field(pad423);
    io.Field(FormworkType);
    io.Field(ConcreteType);
    AddPart.Fields(io, false);
}

void SlabLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SlabLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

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

template <class IO>
void SlabVoidPartRecord::Fields(IO& io) {
    io.Field(Flag0);
    io.Field(Flag1);
    io.Field(pad2);
    io.Field(Pos4);
    io.Field(ShortStarPairs);
    io.Field(ShortTies);
    io.Field(LongStarPairs);
    io.Field(LongTies);
    io.Field(EndTexts);
    io.Field(OpeningPos);
    io.Field(pad522);
    io.Field(OpeningX);
    io.Field(OpeningY);
    io.Field(DeductConcrete);
    io.Field(DeductFormwork);
    io.Field(DeductRebar);
    io.Field(pad579);
}

void SlabVoidPartRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SlabVoidPartRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void VoidSlabBlock::Fields(IO& io) {
    io.Field(VoidsPerPitch);
    io.Field(SideLabel);
    io.Field(pad14);
    io.Field(Width);
    io.Field(Spacing);
    io.Field(Bars);
    io.Field(rest);
}

void VoidSlabLstRecord::Clean() {
    for (auto& b : Blocks)
        for (auto& r : b.Bars) r.Clean();
}

template <class IO>
void VoidSlabLstRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(Thickness);
    io.Field(unused12);
    io.Field(VoidWidth);
    io.Field(VoidLength);
    io.Field(VoidDepth);
    io.Field(VoidStart);
    io.Field(VoidPitch);
    for (auto& b : Blocks) b.Fields(io);
    io.Field(RangeLetters);
    io.Field(EndTexts);
    io.Field(unused1510);
    ListTail::Fields(io);
}

void VoidSlabLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void VoidSlabLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void WallLstRecord::Clean() { CleanRows(Rows); }

template <class IO>
void WallLstRecord::Fields(IO& io) {
    io.Field(Name);
    io.Field(pad7);
    io.Field(TopThickness);
    io.Field(BottomThickness);
    io.Field(TaperHeight);
    io.Field(pad27);
    io.Field(Rows);
    io.Field(SingleDouble);
    ListTail::Fields(io);
}

void WallLstRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void WallLstRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void SecNumTable::Read(RecordReader& in) { ReadFields(in, *this); }
void SecNumTable::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
