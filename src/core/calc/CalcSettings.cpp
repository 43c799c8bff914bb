#include "core/calc/CalcSettings.h"

#include "core/base/ShiftJis.h"

namespace tesk {

template <class IO>
void CalcConditionRecord::Fields(IO& io) {
    io.Field(ShiyoChoice);
    io.Field(PanelMinus);
    io.Field(KgOutput);
    io.Field(KisoConSplit);
    io.Field(SuteconPanel);
    io.Field(OpenInside);
    io.Field(UpKata);
    io.Field(LossRate);
    io.Field(reserved14);
    io.Field(YoboriPattern);
}

void CalcConditionRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void CalcConditionRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void CalcCondition2Record::Fields(IO& io) {
    io.Field(OpenLack);
    io.Field(reserved1);
    io.Field(EarthMode);
    io.Field(StrJointDepth);
    io.Field(ConCalc);
    io.Field(KataCalc);
    io.Field(IronCalc);
    io.Field(ColumnJointLen);
    io.Field(reserved28);
    io.Field(SuteChiCalc);
    io.Field(reserved47);
}

void CalcCondition2Record::Read(RecordReader& in) { ReadFields(in, *this); }
void CalcCondition2Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ZatsuOptionRecord::Fields(IO& io) {
    io.Field(SlabName1);
    io.Field(WallName1);
    io.Field(SlabTo1);
    io.Field(WallTo1);
    io.Field(SlabName2);
    io.Field(WallName2);
    io.Field(SlabTo2);
    io.Field(WallTo2);
}

void ZatsuOptionRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ZatsuOptionRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void GAncCon2Record::Fields(IO& io) {
    for (AnchorRule* half : {&Top, &Bottom}) {
        io.Field(half->Rule);
        io.Field(half->Millimetres);
        io.Field(half->Divisor1);
        io.Field(half->Divisor2);
    }
}

template <class IO>
void GAncCon2Record::OldFields(IO& io) {
    for (AnchorRule* half : {&Top, &Bottom}) {
        io.Field(half->Rule);
        io.Field(half->Millimetres);
        io.Field(half->Divisor1);
    }
}

void GAncCon2Record::Read(RecordReader& in) { ReadFields(in, *this); }
void GAncCon2Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class R>
void ReadSettings(std::string_view bytes, R& r) {
    RecordReader in(bytes);
    PartialFieldReader io(in);
    r.Fields(io);
}

template void ReadSettings(std::string_view, CalcConditionRecord&);
template void ReadSettings(std::string_view, CalcCondition2Record&);
template void ReadSettings(std::string_view, ZatsuOptionRecord&);
template void ReadSettings(std::string_view, GAncCon2Record&);
template void ReadSettings(std::string_view, GasStringTable&);

void ReadOldGAncCon(std::string_view bytes, GAncCon2Record& r) {
    RecordReader in(bytes);
    PartialFieldReader io(in);
    r.OldFields(io);
}

void GasStringTable::Read(RecordReader& in) { ReadFields(in, *this); }
void GasStringTable::Write(RecordWriter& out) const { WriteFields(out, *this); }

namespace {

// "D13/D16": the first name and the slash cut to 5 Shift-JIS bytes, the whole to 9.
std::string PairLabel(const std::string& first, const std::string& second) {
    const std::string head(SjisCutBytes(Utf8ToSjis(first + "/"), 5));
    const std::string whole(SjisCutBytes(head + Utf8ToSjis(second), 9));
    return SjisToUtf8(whole);
}

}  // namespace

GasStringTable BuildGasStrings(const std::array<std::string, 21>& dia) {
    GasStringTable t;
    int slot = 0;
    for (int i = 1; i <= 20; ++i) t.Slots[slot++].Set(dia[i]);
    for (int i = 1; i <= 19; ++i) {
        t.Slots[slot++].Set(PairLabel(dia[i], dia[i + 1]));
        if (i <= 18) t.Slots[slot++].Set(PairLabel(dia[i], dia[i + 2]));
    }
    return t;
}

}  // namespace tesk
