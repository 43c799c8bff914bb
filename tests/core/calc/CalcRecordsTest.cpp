#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "support/ListFixtures.h"
#include "support/RecordBytes.h"

namespace tesk {
namespace {

using test::ExpectExactImage;
using test::Int32;
using test::TextAt;
using test::ValueAt;

TEST(CalcRecordsTest, RecordsHaveTheirSizesAndKeepEveryByte) {
    ExpectExactImage<MemoBlock>(62940, 1);
    ExpectExactImage<MemberSubRecord>(402, 2);
    ExpectExactImage<MemberTotalRecord>(7868, 3);
    ExpectExactImage<Level1Record>(280, 4);
    ExpectExactImage<Level2Record>(7900, 5);
    ExpectExactImage<BukkenMainRecord>(8200, 6);
    ExpectExactImage<ResultOut4Record>(196540, 7);
    ExpectExactImage<OpeningCalcRecord>(54, 8);
    ExpectExactImage<SpanWorkRecord>(388, 9);
    ExpectExactImage<PlanSpanRecord>(120, 10);
    ExpectExactImage<CalcConditionRecord>(20, 11);
    ExpectExactImage<CalcCondition2Record>(56, 12);
    ExpectExactImage<ZatsuOptionRecord>(28, 13);
    ExpectExactImage<GAncCon2Record>(32, 14);
    ExpectExactImage<GasStringTable>(627, 15);
    ExpectExactImage<StripFootingRecord>(72, 16);
    ExpectExactImage<WallSlitLengthRecord>(36, 16);
    ExpectExactImage<WallSlitDetailRecord>(640, 17);
}

TEST(CalcRecordsTest, StripFootingFieldsSitAtTheirOffsets) {
    StripFootingRecord r;
    r.Name.Set("N1");
    r.Length = 5.0f;
    r.GrossLength = 5.5f;
    r.GirderWidth = 0.4f;
    r.LevelDiff = -0.6f;
    r.MeanLevel = 0.1f;
    r.Label.Set("X1");
    const std::string b = RecordImage(r);
    EXPECT_EQ(TextAt(b, 0), "N1");
    EXPECT_EQ(ValueAt<float>(b, 8), 5.0f);
    EXPECT_EQ(ValueAt<float>(b, 12), 5.5f);
    EXPECT_EQ(ValueAt<float>(b, 16), 0.4f);
    EXPECT_EQ(ValueAt<float>(b, 24), -0.6f);
    EXPECT_EQ(ValueAt<float>(b, 36), 0.1f);
    EXPECT_EQ(TextAt(b, 40), "X1");
}

TEST(CalcRecordsTest, WallSlitFieldsSitAtTheirOffsets) {
    WallSlitLengthRecord piece;
    piece.SlitName.Set("S1H");
    piece.WallName.Set("W1");
    piece.Length = 2.5f;
    piece.Direction = 2;
    const std::string p = RecordImage(piece);
    EXPECT_EQ(TextAt(p, 0), "S1H");
    EXPECT_EQ(TextAt(p, 21), "W1");
    EXPECT_EQ(ValueAt<float>(p, 28), 2.5f);
    EXPECT_EQ(ValueAt<int32_t>(p, 32), 2);

    auto d = std::make_unique<WallSlitDetailRecord>();
    d->Label.Set("L");
    d->WallName.Set("W1");
    d->HSlitNames[9].Set("H9");
    d->VSlitNames[0].Set("V0");
    d->HSlitLengths[1] = 1.5f;
    d->VSlitLengths[9] = 3;
    d->DowelRows[3] = 4;
    d->DowelCounts[0] = 6;
    const std::string b = RecordImage(*d);
    EXPECT_EQ(TextAt(b, 0), "L");
    EXPECT_EQ(TextAt(b, 101), "W1");
    EXPECT_EQ(TextAt(b, 108 + 21 * 9), "H9");
    EXPECT_EQ(TextAt(b, 318), "V0");
    EXPECT_EQ(ValueAt<float>(b, 532), 1.5f);
    EXPECT_EQ(ValueAt<float>(b, 568 + 36), 3.0f);
    EXPECT_EQ(ValueAt<int32_t>(b, 620), 4);
    EXPECT_EQ(ValueAt<int32_t>(b, 624), 6);
}

TEST(CalcRecordsTest, MemoFieldsSitAtTheirOffsets) {
    auto m = std::make_unique<MemoBlock>();
    m->Name.Set("C1");
    m->Concrete.Main.Value.Set("1.25");
    m->Concrete.RowTypes[109] = 7;
    m->Formwork.MainType = 3;
    m->Formwork.RowNames[109].Set("FN");
    m->Stecon.Value.Set("0.00");
    m->BelowFormulas[0].Set("BF");
    m->Excavation.Formula.Set("EX");
    m->Surplus.Value.Set("SV");
    m->BarNames[0].Set("BN");
    m->BarValues[150].Set("BV");
    m->AddedWelds[9].Set("AW");
    const std::string b = RecordImage(*m);
    EXPECT_EQ(TextAt(b, 0), "C1");
    EXPECT_EQ(TextAt(b, 234), "1.25");
    EXPECT_EQ(ValueAt<int32_t>(b, 248 + 4 * 109), 7);
    EXPECT_EQ(ValueAt<int32_t>(b, 16748), 3);
    EXPECT_EQ(TextAt(b, 31958 + 13 * 109), "FN");
    EXPECT_EQ(TextAt(b, 33510), "0.00");
    EXPECT_EQ(TextAt(b, 34053), "BF");
    EXPECT_EQ(TextAt(b, 34984), "EX");
    EXPECT_EQ(TextAt(b, 35638), "SV");
    EXPECT_EQ(TextAt(b, 35649), "BN");
    EXPECT_EQ(TextAt(b, 59658 + 11 * 150), "BV");
    EXPECT_EQ(TextAt(b, 62829 + 11 * 9), "AW");
}

TEST(CalcRecordsTest, TotalAndLevelFieldsSitAtTheirOffsets) {
    auto t = std::make_unique<MemberTotalRecord>();
    t->Name.Set("G1");
    t->Q.Pieces = kDeductionPiecesG;
    t->Q.Concrete[99].Set("C99");
    t->Q.Rebar[0].Set("R1");
    t->Q.Rebar[99].Set("R100");
    t->Q.Welds[56].Set("W57");
    t->Q.Below[0].Set("B4");
    t->Q.Below[6].Set("B10");
    const std::string tb = RecordImage(*t);
    EXPECT_EQ(ValueAt<int32_t>(tb, 8), 99992);
    EXPECT_EQ(TextAt(tb, 12 + 21 * 99), "C99");
    EXPECT_EQ(TextAt(tb, 4401 + 21 * 1), "R1");
    EXPECT_EQ(TextAt(tb, 4401 + 21 * 100), "R100");
    EXPECT_EQ(TextAt(tb, 6501 + 21 * 57), "W57");
    EXPECT_EQ(TextAt(tb, 7635 + 21 * 4), "B4");
    EXPECT_EQ(TextAt(tb, 7635 + 21 * 10), "B10");

    // Level 2: a 40-byte head, then the same quantities 32 bytes further on.
    auto l2 = std::make_unique<Level2Record>();
    l2->Head.MemberSortCode = 4;
    l2->Head.TypeName.Set("大梁");
    l2->Head.Floor = 3;
    l2->Head.FloorName.Set("2F");
    l2->Name.Set("G1");
    l2->Q = t->Q;
    const std::string b2 = RecordImage(*l2);
    EXPECT_EQ(ValueAt<int32_t>(b2, 0), 4);
    EXPECT_EQ(b2.substr(4, 5), std::string("\x04\x91\xe5\x97\xc0", 5));  // 大梁 in Shift-JIS
    EXPECT_EQ(ValueAt<int32_t>(b2, 16), 3);
    EXPECT_EQ(TextAt(b2, 20), "2F");
    EXPECT_EQ(TextAt(b2, 31), "G1");
    EXPECT_EQ(ValueAt<int32_t>(b2, 40), 99992);
    EXPECT_EQ(TextAt(b2, 4433 + 21 * 100), "R100");
    EXPECT_EQ(TextAt(b2, 6533 + 21 * 57), "W57");
    EXPECT_EQ(TextAt(b2, 7667 + 21 * 10), "B10");

    Level1Record l1;
    l1.Head.Floor = 2;
    l1.ItemCode = 2101;
    l1.ItemName.Set("IN");
    l1.Kind.Set("KD");
    l1.Dia.Set("D13");
    l1.Formula.Set("FM");
    l1.Count.Set("CT");
    l1.Value.Set("VL");
    l1.Weld.Set("WD");
    const std::string b1 = RecordImage(l1);
    EXPECT_EQ(ValueAt<int32_t>(b1, 16), 2);
    EXPECT_EQ(ValueAt<int32_t>(b1, 32), 2101);
    EXPECT_EQ(TextAt(b1, 36), "IN");
    EXPECT_EQ(TextAt(b1, 57), "KD");
    EXPECT_EQ(TextAt(b1, 78), "D13");
    EXPECT_EQ(TextAt(b1, 83), "FM");
    EXPECT_EQ(TextAt(b1, 184), "CT");
    EXPECT_EQ(TextAt(b1, 215), "VL");
    EXPECT_EQ(TextAt(b1, 246), "WD");
}

TEST(CalcRecordsTest, RunHeaderAndTotalsImageFieldsSitAtTheirOffsets) {
    BukkenMainRecord h;
    h.KgFlag.Set("1");
    h.FormworkNames[0].Set("K0");
    h.BuildingArea.Set("BA");
    h.DiaNames[0].Set("D10");
    h.LossRates[99].Set("LR");
    h.WeldLabels[0].Set("WL");
    h.FloorNames[99].Set("F100");
    h.FloorCount = 5;
    const std::string hb = RecordImage(h);
    EXPECT_EQ(TextAt(hb, 41), "1");
    EXPECT_EQ(TextAt(hb, 743), "K0");
    EXPECT_EQ(TextAt(hb, 1643), "BA");
    EXPECT_EQ(TextAt(hb, 1766), "D10");
    EXPECT_EQ(TextAt(hb, 4366 + 21 * 99), "LR");
    EXPECT_EQ(TextAt(hb, 6466), "WL");
    EXPECT_EQ(TextAt(hb, 7093 + 11 * 99), "F100");
    EXPECT_EQ(ValueAt<int32_t>(hb, 8196), 5);

    auto r = std::make_unique<ResultOut4Record>();
    r->FormworkTypeTotal[0][1].Set("a");
    r->RebarTypeTotal[2][4].Set("b");       // b 2, r 5
    r->WeldTypeTotal[14][56].Set("c");      // b 14, k 57
    r->EarthworkTypeTotals[3][7].Set("d");  // item 3, b 7
    r->EarthworkGrandTotals[9].Set("e");
    r->RebarGrandKgLoss[99].Set("f");
    r->WeldGrandTotal[56].Set("g");
    r->WeldSumByType[14].Set("h");
    r->WeldSum.Set("i");
    const std::string rb = RecordImage(*r);
    EXPECT_EQ(TextAt(rb, 46500 + 31), "a");
    EXPECT_EQ(TextAt(rb, 93000 + 3100 * 2 + 31 * 4), "b");
    EXPECT_EQ(TextAt(rb, 139500 + 1767 * 14 + 31 * 56), "c");
    EXPECT_EQ(TextAt(rb, 166005 + 465 * 3 + 31 * 7), "d");
    EXPECT_EQ(TextAt(rb, 170655 + 31 * 9), "e");
    EXPECT_EQ(TextAt(rb, 189565 + 31 * 99), "f");
    EXPECT_EQ(TextAt(rb, 192665 + 31 * 56), "g");
    EXPECT_EQ(TextAt(rb, 195827 + 31 * 14), "h");
    EXPECT_EQ(TextAt(rb, 196509), "i");
}

TEST(CalcRecordsTest, ConditionAndOptionFieldsSitAtTheirOffsets) {
    CalcConditionRecord c;
    c.PanelMinus = 2;
    c.LossRate = 1;
    c.YoboriPattern = 3;
    const std::string cb = RecordImage(c);
    EXPECT_EQ(ValueAt<int32_t>(cb, 4), 2);
    EXPECT_EQ(cb[13], 1);
    EXPECT_EQ(ValueAt<int32_t>(cb, 16), 3);

    CalcCondition2Record c2;
    c2.EarthMode = 2;
    c2.IronCalc = 1;
    c2.ColumnJointLen = 0.5f;
    c2.SuteChiCalc.Set("1");
    const std::string c2b = RecordImage(c2);
    EXPECT_EQ(ValueAt<int32_t>(c2b, 4), 2);
    EXPECT_EQ(ValueAt<int32_t>(c2b, 20), 1);
    EXPECT_EQ(ValueAt<float>(c2b, 24), 0.5f);
    EXPECT_EQ(TextAt(c2b, 40), "1");

    ZatsuOptionRecord z;
    z.SlabName1.Set("S");
    z.SlabTo1 = 2;
    z.SlabName2.Set("DS");
    z.WallTo2 = 3;
    const std::string zb = RecordImage(z);
    EXPECT_EQ(TextAt(zb, 0), "S");
    EXPECT_EQ(ValueAt<int32_t>(zb, 6), 2);
    EXPECT_EQ(TextAt(zb, 14), "DS");
    EXPECT_EQ(ValueAt<int32_t>(zb, 24), 3);

    GAncCon2Record g;  // the defaults: rules 0, 1 mm, divisors 6
    g.Bottom.Rule = 2;
    g.Bottom.Divisor2 = 8;
    const std::string gb = RecordImage(g);
    EXPECT_EQ(ValueAt<float>(gb, 4), 1.0f);
    EXPECT_EQ(ValueAt<float>(gb, 12), 6.0f);
    EXPECT_EQ(ValueAt<int32_t>(gb, 16), 2);
    EXPECT_EQ(ValueAt<float>(gb, 28), 8.0f);

    OpeningCalcRecord o;
    o.Sizes[4].Set("1.2");
    o.HokyoFlag.Set("0");
    const std::string ob = RecordImage(o);
    EXPECT_EQ(TextAt(ob, 45), "1.2");
    EXPECT_EQ(TextAt(ob, 52), "0");
}

TEST(CalcRecordsTest, PlanSpanKeepsTheMemberPartOfTheSpan) {
    const std::string full = test::PatternBytes(FszSpanRecord::Size, 21);
    const auto span = test::HeapFromBytes<FszSpanRecord>(full);
    const auto kept = test::HeapFromBytes<PlanSpanRecord>(full.substr(0, 120));
    EXPECT_EQ(kept->Span.BeamName.raw, span->BeamName.raw);
    EXPECT_EQ(kept->Span.BeamLevelEnd, ValueAt<float>(full, 60));
    EXPECT_EQ(kept->Span.WallName.raw, span->WallName.raw);
    EXPECT_EQ(kept->Span.WallArcEnd, ValueAt<int32_t>(full, 116));
    // The part past the member fields is not kept.
    EXPECT_EQ(kept->Span.LegacyOpenings, decltype(span->LegacyOpenings){});
}

TEST(CalcRecordsTest, CountedFilesRefuseCountsOutOfRange) {
    const std::string two = test::PatternBytes(2 * MemberSubRecord::Size, 31);
    const auto read = ReadCountedRecords<MemberSubRecord>(Int32(2) + two);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(CountedRecordsImage(read), Int32(2) + two);
    EXPECT_TRUE(ReadCountedRecords<MemberSubRecord>(Int32(0)).empty());

    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"negative count", Int32(-1) + two},
        {"more records than bytes", Int32(3) + two},
        {"the last record cut short", Int32(2) + two.substr(0, two.size() - 1)},
        {"no count", std::string("\x01\x00", 2)},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadCountedRecords<MemberSubRecord>(c.bytes), RecordError);
    }
}

TEST(CalcSettingsTest, AShortFileFillsTheFieldsItHoldsWhole) {
    CalcCondition2Record c2;
    c2.StrJointDepth = 1.5f;
    c2.ConCalc = 1;
    // OpenLack, 3 reserved bytes, EarthMode, and two bytes of StrJointDepth.
    ReadSettings(std::string("\x01\xaa\xbb\xcc", 4) + Int32(2) + std::string("\x00\x00", 2), c2);
    EXPECT_EQ(c2.OpenLack, 1);
    EXPECT_EQ(c2.reserved1.bytes, (std::array<uint8_t, 3>{0xaa, 0xbb, 0xcc}));
    EXPECT_EQ(c2.EarthMode, 2);
    EXPECT_EQ(c2.StrJointDepth, 1.5f);
    EXPECT_EQ(c2.ConCalc, 1);

    // A longer file is read up to the record's end.
    ZatsuOptionRecord z;
    const std::string zb = test::PatternBytes(40, 41);
    ReadSettings(zb, z);
    EXPECT_EQ(RecordImage(z), zb.substr(0, 28));
}

TEST(CalcSettingsTest, TheOldAnchorageFileLeavesTheRuleTwoDivisors) {
    const auto real = [](float f) {
        std::string v(4, '\0');
        std::memcpy(v.data(), &f, 4);
        return v;
    };
    // Top: rule 1, 25 mm, divisor 4; bottom: rule 2, 25 mm, divisor 4.
    const std::string old = Int32(1) + real(25) + real(4) + Int32(2) + real(25) + real(4);

    GAncCon2Record g;
    ReadOldGAncCon(old, g);
    EXPECT_EQ(g.Top.Rule, 1);
    EXPECT_EQ(g.Top.Millimetres, 25.0f);
    EXPECT_EQ(g.Top.Divisor1, 4.0f);
    EXPECT_EQ(g.Top.Divisor2, 6.0f);
    EXPECT_EQ(g.Bottom.Rule, 2);
    EXPECT_EQ(g.Bottom.Millimetres, 25.0f);
    EXPECT_EQ(g.Bottom.Divisor1, 4.0f);
    EXPECT_EQ(g.Bottom.Divisor2, 6.0f);

    GAncCon2Record cut;
    ReadOldGAncCon(old.substr(0, 10), cut);  // the top rule and millimetres only
    EXPECT_EQ(cut.Top.Rule, 1);
    EXPECT_EQ(cut.Top.Millimetres, 25.0f);
    EXPECT_EQ(cut.Top.Divisor1, 6.0f);
    EXPECT_EQ(cut.Bottom.Millimetres, 1.0f);
}

TEST(CalcSettingsTest, WeldLabelsJoinNeighbouringDiameters) {
    std::array<std::string, 21> dia;
    for (int i = 1; i <= 20; ++i) dia[i] = "D" + std::to_string(10 + i);
    dia[1] = "D10";
    dia[2] = "D13";
    dia[3] = "D16";
    dia[5] = "ABCDEFG";
    dia[6] = "LONGNAME";
    const GasStringTable t = BuildGasStrings(dia);
    const struct {
        int slot;
        const char* label;
    } cases[] = {
        {1, "D10"},      {10, "D20"},     {20, "D30"},       {21, "D10/D13"},
        {22, "D10/D16"}, {23, "D13/D16"}, {29, "ABCDELONG"}, {30, "ABCDED17"},
        {55, "D28/D29"}, {56, "D28/D30"}, {57, "D29/D30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(t.Slots[static_cast<std::size_t>(c.slot - 1)].Text(), c.label);
    }
}

}  // namespace
}  // namespace tesk
