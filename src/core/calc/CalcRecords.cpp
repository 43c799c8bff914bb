#include "core/calc/CalcRecords.h"

namespace tesk {

template <class IO>
void MemoPart::Fields(IO& io) {
    io.Field(MainType);
    io.Field(Main);
    io.Field(pad);
    io.Field(RowTypes);
    io.Field(RowFormulas);
    io.Field(RowCounts);
    io.Field(RowValues);
    io.Field(RowNames);
}

template <class IO>
void MemoBlock::Fields(IO& io) {
    io.Field(Name);
    io.Field(Header);
    io.Field(Concrete);
    io.Field(Formwork);
    io.Field(Stecon);
    io.Field(SteconFormwork);
    io.Field(GroundWork);
    io.Field(Rubble);
    io.Field(RubbleFormwork);
    io.Field(BelowFormulas);
    io.Field(BelowCounts);
    io.Field(BelowValues);
    io.Field(Excavation);
    io.Field(Fill);
    io.Field(Stripping);
    io.Field(Backfill);
    io.Field(Surplus);
    io.Field(BarNames);
    io.Field(BarDias);
    io.Field(BarFormulas);
    io.Field(BarCounts);
    io.Field(BarWelds);
    io.Field(BarValues);
    io.Field(AddedDias);
    io.Field(AddedFormulas);
    io.Field(AddedCounts);
    io.Field(AddedValues);
    io.Field(AddedNames);
    io.Field(AddedWelds);
    io.Field(padEnd);
}

void MemoBlock::Read(RecordReader& in) { ReadFields(in, *this); }
void MemoBlock::Write(RecordWriter& out) const { WriteFields(out, *this); }

void MemberSubRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MemberSubRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void MemberQuantities::Fields(IO& io) {
    io.Field(Pieces);
    io.Field(Concrete);
    io.Field(Formwork);
    io.Field(Earthwork);
    io.Field(Rebar);
    io.Field(Welds);
    io.Field(Below);
    io.Field(padEnd);
}

void MemberTotalRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MemberTotalRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void Level1Record::Fields(IO& io) {
    io.Field(Head);
    io.Field(pad31);
    io.Field(ItemCode);
    io.Field(ItemName);
    io.Field(Kind);
    io.Field(Dia);
    io.Field(Formula);
    io.Field(Count);
    io.Field(Value);
    io.Field(Weld);
    io.Field(padEnd);
}

void Level1Record::Read(RecordReader& in) { ReadFields(in, *this); }
void Level1Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

void Level2Record::Read(RecordReader& in) { ReadFields(in, *this); }
void Level2Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void BukkenMainRecord::Fields(IO& io) {
    io.Field(ProjectName);
    io.Field(KgFlag);
    io.Field(ConcreteNames);
    io.Field(FormworkNames);
    io.Field(BuildingArea);
    io.Field(TotalFloorArea);
    io.Field(ConstructionArea);
    io.Field(DiaNames);
    io.Field(UnitWeights);
    io.Field(LossRates);
    io.Field(WeldLabels);
    io.Field(FloorNames);
    io.Field(pad8193);
    io.Field(FloorCount);
}

void BukkenMainRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BukkenMainRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ResultOut4Record::Fields(IO& io) {
    io.Field(ConcreteTypeTotal);
    io.Field(FormworkTypeTotal);
    io.Field(RebarTypeTotal);
    io.Field(WeldTypeTotal);
    io.Field(EarthworkTypeTotals);
    io.Field(EarthworkGrandTotals);
    io.Field(ConcreteGrandTotal);
    io.Field(FormworkGrandTotal);
    io.Field(RebarGrandTotal);
    io.Field(RebarGrandKg);
    io.Field(RebarGrandTons);
    io.Field(RebarGrandTonsLoss);
    io.Field(RebarGrandKgLoss);
    io.Field(WeldGrandTotal);
    io.Field(ConcreteSumByType);
    io.Field(FormworkSumByType);
    io.Field(RebarSumByType);
    io.Field(WeldSumByType);
    io.Field(ConcreteSum);
    io.Field(FormworkSum);
    io.Field(RebarSumKg);
    io.Field(RebarSumKg2);
    io.Field(RebarSumTons);
    io.Field(RebarSumTonsLoss);
    io.Field(RebarSumKgLoss);
    io.Field(WeldSum);
}

void ResultOut4Record::Read(RecordReader& in) { ReadFields(in, *this); }
void ResultOut4Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

void OpeningCalcRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void OpeningCalcRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void PlanSpanRecord::Read(RecordReader& in) {
    std::string full(in.ReadBytes(Size));
    full.resize(FszSpanRecord::Size, '\0');
    RecordReader span(full);
    Span.Read(span);
}

void PlanSpanRecord::Write(RecordWriter& out) const {
    RecordWriter full;
    Span.Write(full);
    out.WriteBytes(std::string_view(full.Bytes()).substr(0, Size));
}

template <class IO>
void HonsuNumberRecord::Fields(IO& io) {
    io.Field(MemberName);
    io.Field(pad11);
    io.Field(DiaRow);
    io.Field(BarCount);
    io.Field(Marker);
    io.Field(BarRowName);
    io.Field(Place);
}
void HonsuNumberRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void HonsuNumberRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void SpecialSpecBarRecord::Fields(IO& io) {
    io.Field(BarName);
    io.Field(pad11);
    io.Field(DiaRow);
    io.Field(BarCount);
    io.Field(Formula);
    io.Field(pad121);
    io.Field(Marker);
    io.Field(Length);
    io.Field(Text);
    io.Field(padEnd);
}
void SpecialSpecBarRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SpecialSpecBarRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
