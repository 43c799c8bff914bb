#include "core/dbreport/TotalsSheet.h"

#include <vector>

#include "core/base/BaseSub.h"

namespace tesk {

namespace {

constexpr int kKinds = kKindCount;
constexpr int kTotal = 15;
constexpr int kShownDiameters = 8;  // the ninth rebar column sums diameters 9 .. 20

// The groups of member kinds the earthwork is shown by; group 7 is all kinds.
const std::vector<int>& EarthworkGroup(int g) {
    static const std::vector<std::vector<int>> groups{{0},
                                                      {1},
                                                      {2},
                                                      {3, 4, 6, 7},
                                                      {8, 9},
                                                      {10},
                                                      {5, 11, 12, 13, 14},
                                                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    return groups[static_cast<std::size_t>(g)];
}

}  // namespace

void BuildTotalsSheet(const PrintTotalsRecord& data, TotalsSheetRecord& sheet) {
    sheet = TotalsSheetRecord{};
    std::array<Fixed4, kTotalsSlots> conc{}, form{}, kg{}, concShare{}, formShare{}, kgShare{};
    std::array<std::array<Fixed4, kTotalsSlots>, kRebarColumns> r{};
    std::array<std::array<Fixed4, kTotalsSlots>, 4> w{};
    for (int b = 0; b < kKinds; ++b) {
        for (int k = 0; k < kConcreteColumns; ++k) conc[b] += data.Concrete[k][b];
        for (int k = 0; k < kFormworkColumns; ++k) form[b] += data.Formwork[k][b];
        kg[b] = data.RebarKg[b];
        conc[kTotal] += conc[b];
        form[kTotal] += form[b];
        kg[kTotal] += kg[b];
        for (int d = 0; d < kRebarColumns; ++d) {
            r[d][b] = data.Rebar[d][b];
            r[d][kTotal] += r[d][b];
        }
        for (int k = 0; k < kWeldColumns; ++k) {
            const int c = k >= 3 && k <= 5 ? k - 3 : 3;
            w[c][b] += data.Weld[k][b];
            w[c][kTotal] += data.Weld[k][b];
        }
    }
    Fixed4 unitWeightSum = 0, lossSum = 0;
    for (int d = 0; d < kRebarColumns; ++d) {
        r[d][17] = data.UnitWeight[d];
        r[d][19] = data.LossRate[d];
        r[d][20] = Ratio(r[d][19], 1000, 1);
        unitWeightSum += data.UnitWeight[d];
        lossSum += data.LossRate[d];
    }
    for (int s = 0; s <= kTotal; ++s) {
        concShare[s] = Ratio(conc[s], conc[kTotal], kPercent);
        formShare[s] = Ratio(form[s], form[kTotal], kPercent);
        kgShare[s] = Ratio(kg[s], kg[kTotal], kPercent);
    }
    conc[16] = conc[kTotal];
    conc[17] = form[kTotal];
    conc[18] = Ratio(lossSum, 1000, 1);
    for (int c = 0; c < 4; ++c) conc[19] += w[c][kTotal];

    const Fixed4 f = data.TotalFloorArea, cTotal = conc[16], m = conc[17], t = conc[18], n = conc[19];
    const std::array<Fixed4, 6> ratios{Ratio(cTotal, f, 10000), Ratio(m, f, 10000),
                                       Ratio(m, cTotal, 10000), Ratio(t, f, 10000),
                                       Ratio(t, cTotal, 10000), Ratio(n, t, 10000)};
    bool any = unitWeightSum != 0 || lossSum != 0 || data.BuildingArea != 0 || data.TotalFloorArea != 0 ||
               data.ConstructionArea != 0;
    for (int s = 0; s < kTotalsSlots; ++s) {
        any = any || conc[s] || concShare[s] || form[s] || formShare[s] || kg[s] || kgShare[s];
        for (int d = 0; d < 11; ++d) any = any || r[d][s];
        for (int c = 0; c < 4; ++c) any = any || w[c][s];
    }
    for (Fixed4 ratio : ratios) any = any || ratio;

    sheet.Title = UnitTitle(data);
    for (int s = 0; s <= 19; ++s) sheet.Concrete[s] = AmountText(conc[s], 8.2);
    for (int s = 0; s <= kTotal; ++s) {
        sheet.ConcreteShare[s] = AmountText(concShare[s], 4.1);
        sheet.Formwork[s] = AmountText(form[s], 8.2);
        sheet.FormworkShare[s] = AmountText(formShare[s], 4.1);
        sheet.RebarKg[s] = AmountText(kg[s], 8.2);
        sheet.RebarKgShare[s] = AmountText(kgShare[s], 4.1);
        sheet.FormworkPerConcrete[s] = AmountText(Ratio(form[s], conc[s], 10000), 8.2);
        sheet.KgPerConcrete[s] = AmountText(Ratio(kg[s], conc[s], 10000), 8.2);
        for (int c = 0; c < 4; ++c) sheet.Weld[c][s] = CountText(w[c][s], 5.0, 5.1);
    }
    for (int c = 0; c <= kShownDiameters; ++c)
        sheet.RebarNames[c] = c < kShownDiameters ? data.RebarNames[c] : "その他";
    for (int c = 0; c < 4; ++c) sheet.WeldNames[c] = c < 3 ? data.WeldNames[c + 3] : "その他";
    for (int s = 0; s <= 20; ++s) {
        std::array<Fixed4, kShownDiameters + 1> col{};
        Fixed4 allDia = 0;
        for (int d = 0; d < kRebarColumns; ++d) {
            col[std::min(d, kShownDiameters)] += r[d][s];
            allDia += r[d][s];
        }
        for (int c = 0; c <= kShownDiameters; ++c) {
            if (s == 16 || s == 18)
                sheet.Rebar[c][s] = c < kShownDiameters ? (s == 16 ? "***********" : "*******") : "";
            else
                sheet.Rebar[c][s] = AmountText(col[c], 8.2);
        }
        if (s == 17 || s == 19 || s == 20) sheet.RebarKg[s] = AmountText(allDia, 8.2);
    }
    for (int e = 0; e < kEarthworkColumns; ++e) {
        std::array<Fixed4, 8> ew{};
        for (int g = 0; g < 8; ++g)
            for (int b : EarthworkGroup(g)) ew[g] += data.Earthwork[e][b];
        for (int g = 0; g < 8; ++g) {
            const Fixed4 share = Ratio(ew[g], ew[7], kPercent);
            any = any || ew[g] || share;
            sheet.Earthwork[e][g] = AmountText(ew[g], 8.2);
            sheet.EarthworkShare[e][g] = AmountText(share, 4.1);
        }
    }
    sheet.Areas = {AmountText(data.BuildingArea, 8.2), AmountText(data.TotalFloorArea, 8.2),
                   AmountText(data.ConstructionArea, 8.2)};
    for (int i = 0; i < 6; ++i) sheet.Ratios[i] = AmountText(ratios[i], 8.2);
    sheet.Empty = any ? 0 : 1;
}

}  // namespace tesk
