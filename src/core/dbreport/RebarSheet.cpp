#include "core/dbreport/RebarSheet.h"

#include <vector>

namespace tesk {

namespace {

constexpr int kTotalRow = 15;

}  // namespace

void BuildRebarSheet(const PrintTotalsRecord& totals, RebarSheetRecord& sheet) {
    sheet = RebarSheetRecord{};
    sheet.UnitKind = totals.UnitKind;
    sheet.Title = UnitTitle(totals);
    std::array<uint8_t*, 3> empty{&sheet.EmptyFirst, &sheet.EmptySecond, &sheet.EmptyThird};

    std::array<Fixed4, kRebarSheetRows> weight{};
    for (int r = 0; r < kKindCount; ++r) {
        weight[r] = totals.RebarKg[r];
        weight[kTotalRow] += weight[r];
    }
    int n = 0;
    for (int d = 0; d < kRebarColumns; ++d) {
        if (totals.RebarUsed[d] == 0) continue;
        std::array<Fixed4, kRebarSheetRows> q{};
        for (int r = 0; r < kKindCount; ++r) {
            q[r] = totals.Rebar[d][r];
            q[kTotalRow] += q[r];
        }
        q[17] = totals.UnitWeight[d];
        q[19] = totals.LossRate[d];
        q[20] = Ratio(q[19], 1000, 1);
        weight[17] += q[17];
        weight[19] += q[19];
        sheet.RebarNames[n] = totals.RebarNames[d];
        for (int r = 0; r < kRebarSheetRows; ++r) {
            sheet.RebarText[n][r] = AmountText(q[r], 8.2);
            if (q[r] != 0) *empty[n / kRebarColumnsPerPage] = 0;
        }
        ++n;
    }
    weight[20] = Ratio(weight[19], 1000, 1);
    for (auto& column : sheet.RebarText) column[16] = column[18] = kRebarNoValue;
    for (int r = 0; r < kRebarSheetRows; ++r)
        if (r != 16 && r != 18) sheet.RebarRowSumText[r] = AmountText(weight[r], 8.2);
    for (int r = 0; r < kWeldSheetRows; ++r)
        sheet.RebarRowPctText[r] = AmountText(Ratio(weight[r], weight[kTotalRow], kPercent), 4.1);

    std::array<Fixed4, kWeldSheetRows> rowSum{};
    n = 0;
    for (int w = 0; w < kWeldColumns; ++w) {
        if (totals.WeldUsed[w] == 0) continue;
        std::array<Fixed4, kWeldSheetRows> count{};
        for (int r = 0; r < kKindCount; ++r) {
            count[r] = totals.Weld[w][r];
            count[kTotalRow] += count[r];
            rowSum[r] += count[r];
            rowSum[kTotalRow] += count[r];
        }
        sheet.WeldNames[n] = totals.WeldNames[w];
        for (int r = 0; r < kWeldSheetRows; ++r) {
            sheet.WeldText[n][r] = CountText(count[r], 5.0, 5.1);
            if (count[r] != 0) *empty[n / kWeldColumnsPerPage] = 0;
        }
        ++n;
    }
    for (int r = 0; r < kWeldSheetRows; ++r) {
        sheet.WeldRowSumText[r] = CountText(rowSum[r], 10.0, 10.1);
        sheet.WeldRowPctText[r] = AmountText(Ratio(rowSum[r], rowSum[kTotalRow], kPercent), 4.1);
    }
}

}  // namespace tesk
