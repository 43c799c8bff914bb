#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/calc/ResultOut4.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::TextAt;

TEST(ResultOut4Test, EveryTableGoesToItsCellsOfTheFile) {
    auto t = std::make_unique<TotalTables>();
    t->ConcreteTypeTotal[14][99] = "1.25";   // b 14, s 99
    t->FormworkTypeTotal[1][0] = "2.50";     // b 1, s 0
    t->RebarTypeTotal[3][99] = "10.00";      // b 3, r 100
    t->WeldTypeTotal[2][56] = "7";           // b 2, k 57
    t->EarthworkTypeTotals[9][14] = "0.30";  // item 9, b 14
    t->EarthworkGrandTotals[5] = "4.00";
    t->ConcreteGrandTotal[1] = "11.11";
    t->FormworkGrandTotal[2] = "22.22";
    t->RebarGrandTotal[0] = "3.00";
    t->RebarGrandKg[1] = "4.00";
    t->RebarGrandTons[2] = "5.00";
    t->RebarGrandTonsLoss[3] = "6.00";
    t->RebarGrandKgLoss[4] = "7.00";
    t->WeldGrandTotal[0] = "8";
    t->ConcreteSumByType[0] = "9.00";
    t->FormworkSumByType[14] = "9.50";
    t->RebarSumByType[7] = "9.75";
    t->WeldSumByType[14] = "12";
    t->ConcreteSum = "100.00";
    t->FormworkSum = "200.00";
    t->RebarSumKg = "300.00";
    t->RebarSumKg2 = "301.00";
    t->RebarSumTons = "0.30";
    t->RebarSumTonsLoss = "0.31";
    t->RebarSumKgLoss = "310.00";
    t->WeldSum = "20";
    auto r = std::make_unique<ResultOut4Record>();
    FillResultOut4(*t, *r);

    test::TempDir dir;
    WriteResultOut4(*r, dir.Path());
    const std::string b = dir.Read(kResultOut4File);
    ASSERT_EQ(b.size(), 196540u);
    struct Case {
        std::size_t at;
        const char* text;
    };
    for (const Case& c : {
             Case{3100 * 14 + 31 * 99, "1.25"},
             Case{46500 + 3100 * 1, "2.50"},
             Case{93000 + 3100 * 3 + 31 * 99, "10.00"},
             Case{139500 + 1767 * 2 + 31 * 56, "7"},
             Case{166005 + 465 * 9 + 31 * 14, "0.30"},
             Case{170655 + 31 * 5, "4.00"},
             Case{170965 + 31 * 1, "11.11"},
             Case{174065 + 31 * 2, "22.22"},
             Case{177165, "3.00"},
             Case{180265 + 31 * 1, "4.00"},
             Case{183365 + 31 * 2, "5.00"},
             Case{186465 + 31 * 3, "6.00"},
             Case{189565 + 31 * 4, "7.00"},
             Case{192665, "8"},
             Case{194432, "9.00"},
             Case{194897 + 31 * 14, "9.50"},
             Case{195362 + 31 * 7, "9.75"},
             Case{195827 + 31 * 14, "12"},
             Case{196292, "100.00"},
             Case{196323, "200.00"},
             Case{196354, "300.00"},
             Case{196385, "301.00"},
             Case{196416, "0.30"},
             Case{196447, "0.31"},
             Case{196478, "310.00"},
             Case{196509, "20"},
         })
        EXPECT_EQ(TextAt(b, c.at), c.text) << c.at;
    // Cells nothing filled stay empty.
    EXPECT_EQ(TextAt(b, 31), "");

    // The file reads back into the same record.
    EXPECT_EQ(RecordImage(*test::HeapFromBytes<ResultOut4Record>(b)), b);
}

TEST(ResultOut4Test, ACellTakesAtMostThirtyCharacters) {
    auto t = std::make_unique<TotalTables>();
    t->WeldSum = "123456789012345678901234567890.55";
    t->ConcreteSum = "123456789012345678901234567890";
    auto r = std::make_unique<ResultOut4Record>();
    r->FormworkSum.Set("old");
    FillResultOut4(*t, *r);
    EXPECT_EQ(r->WeldSum.Text(), "123456789012345678901234567890");
    EXPECT_EQ(r->ConcreteSum.Text(), "123456789012345678901234567890");
    EXPECT_EQ(r->FormworkSum.Text(), "");  // every cell is replaced, empty ones too
}

}  // namespace
}  // namespace tesk
