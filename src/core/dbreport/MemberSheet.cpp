#include "core/dbreport/MemberSheet.h"

namespace tesk {

namespace {

constexpr int kTotalRow = 15;

// Quantity and share texts of one column; its quantities of rows 0 .. 14 go in, row 15 is their
// total. True when any number is not 0.
bool FillColumn(const std::array<Fixed4, kMemberRows>& q, MemberRowTexts& text, MemberRowTexts& pct) {
    bool any = false;
    for (int r = 0; r < kMemberRows; ++r) {
        const Fixed4 share = Ratio(q[r], q[kTotalRow], kPercent);
        text[r] = AmountText(q[r], 8.2);
        pct[r] = AmountText(share, 4.1);
        any = any || q[r] != 0 || share != 0;
    }
    return any;
}

template <std::size_t N>
bool FillFamily(const KindRows<N>& data, std::array<MemberRowTexts, N>& text,
                std::array<MemberRowTexts, N>& pct, MemberRowTexts* sumText, MemberRowTexts* sumPct) {
    std::array<Fixed4, kMemberRows> rowSum{};
    bool any = false;
    for (std::size_t k = 0; k < N; ++k) {
        std::array<Fixed4, kMemberRows> q{};
        for (int r = 0; r < kKindCount; ++r) {
            q[r] = data[k][r];
            q[kTotalRow] += q[r];
            rowSum[r] += q[r];
            rowSum[kTotalRow] += q[r];
        }
        any = FillColumn(q, text[k], pct[k]) || any;
    }
    if (sumText) any = FillColumn(rowSum, *sumText, *sumPct) || any;
    return any;
}

}  // namespace

void BuildMemberSheet(const PrintTotalsRecord& totals, MemberSheetRecord& sheet) {
    sheet = MemberSheetRecord{};
    sheet.UnitKind = totals.UnitKind;
    sheet.Title = UnitTitle(totals);
    sheet.ConcreteNames = totals.ConcreteNames;
    sheet.FormworkNames = totals.FormworkNames;
    bool any = FillFamily(totals.Concrete, sheet.ConcreteText, sheet.ConcretePctText,
                          &sheet.ConcreteRowSumText, &sheet.ConcreteRowPctText);
    any = FillFamily(totals.Formwork, sheet.FormworkText, sheet.FormworkPctText, &sheet.FormworkRowSumText,
                     &sheet.FormworkRowPctText) ||
          any;
    any = FillFamily(totals.Earthwork, sheet.EarthworkText, sheet.EarthworkPctText, nullptr, nullptr) || any;
    sheet.Empty = any ? 0 : 1;
}

}  // namespace tesk
