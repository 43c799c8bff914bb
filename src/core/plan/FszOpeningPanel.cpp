#include "core/plan/FszOpeningPanel.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/plan/FszInfoFill.h"
#include "core/plan/FszSection.h"

namespace tesk {
namespace {

constexpr std::array<const char*, kOpeningPositions> kBarPatterns = {
    "1+1+1", "2+1+2", "1+1+1", "1+2+2", "2+2+4", "1+2+2", "1+1+1", "2+1+2",
    "1+1+1", "0+1+0", "0+2+0", "0+1+0", "1+0+0", "2+0+0", "1+0+0"};

bool SlabForm(const FszPlan& p) {
    return (p.MemberKind == kFszRPlate || p.MemberKind == kFszSlab) && (p.FuncNo == 3 || p.FuncNo == 4);
}

// The factor as a number, with its first side letter (in the order given) read as 1.
std::optional<double> Factor(std::string text, std::string_view letters) {
    for (char letter : letters)
        if (const auto at = text.find(letter); at != std::string::npos) {
            text[at] = '1';
            break;
        }
    return ParseReal(text);
}

bool Negative(std::optional<double> a, std::optional<double> b) { return !a || !b || *a * *b < 0; }

void Focus(FszPlan& p) { p.Panel.FocusedControl = "edSPWFormulaEntry"; }

bool LineOk(const std::vector<std::string>& lines, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

}  // namespace

std::string OpeningBarPattern(int32_t position) {
    if (position < 1 || position > kOpeningPositions) return {};
    return kBarPatterns[static_cast<std::size_t>(position - 1)];
}

void SelectOpeningPosition(FszPlan& plan, FszOpeningPanel& panel, int32_t position) {
    if (position < 1 || position > kOpeningPositions) return;
    plan.OpeningPosition = position;
    plan.Panel.pnSPWLocateEntry = std::string(1, LocationCode(position));
    const bool longSide = position >= 10 && position <= 12, shortSide = position >= 13;
    std::string& entry = plan.Panel.edSPWFormulaEntry;
    if (SlabForm(plan)) {
        const char* step = plan.FuncNo == 4 ? " * 段差" : "";
        if (longSide) panel.EntryCaption = std::string("横 * 縦") + step;
        if (shortSide) panel.EntryCaption = std::string("縦 * 横") + step;
        entry = longSide ? "L*" : shortSide ? "S*" : "";
    } else {
        entry = longSide ? "W*" : shortSide ? "H*" : "";
    }
    Focus(plan);
    panel.lbFixReBar = OpeningBarPattern(position);
}

void SelectOpeningMultiplier(FszPlan& plan, int32_t multiplier) {
    if (multiplier < 1 || multiplier > kOpeningMultipliers) return;
    plan.OpeningMultiplier = multiplier;
    plan.Panel.pnSPWMultiEntry = std::to_string(multiplier);
}

bool OpeningTextValid(std::string_view text, bool slabForm) {
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) return true;
    if (star == 0 || star + 1 == text.size()) return false;
    const std::string_view letters = slabForm ? "sSlL" : "WwHh";
    const std::string left(text.substr(0, star));
    std::string rest(text.substr(star + 1));
    if (const std::size_t second = rest.find('*'); slabForm && second != std::string::npos) {
        // The step must have the sign of the second factor.
        if (Negative(ParseReal(rest.substr(0, second)), ParseReal(rest.substr(second + 1)))) return false;
        rest = "1";
    }
    return !Negative(Factor(left, letters), Factor(rest, letters));
}

bool CommitOpeningEntry(FszPlan& plan) {
    FszPanel& panel = plan.Panel;
    const bool slab = SlabForm(plan);
    if (!OpeningTextValid(panel.edSPWFormulaEntry, slab)) {
        Messages().Notice(kOpeningSyntaxMessage);
        return false;
    }
    auto& lines = !slab ? panel.lbxFixList : plan.FuncNo == 3 ? panel.lbxSPOPen : panel.lbxSPStep;
    auto& index = !slab              ? panel.lbxFixListIndex
                  : plan.FuncNo == 3 ? panel.lbxSPOPenIndex
                                     : panel.lbxSPStepIndex;
    if (std::find(lines.begin(), lines.end(), panel.edSPWFormulaEntry) == lines.end()) {
        lines.push_back(panel.edSPWFormulaEntry);
        index = static_cast<int32_t>(lines.size()) - 1;
    }
    Focus(plan);
    return true;
}

void PickOpeningText(FszPlan& plan, const std::vector<std::string>& lines, int32_t index) {
    if (!LineOk(lines, index)) return;
    plan.Panel.edSPWFormulaEntry = lines[static_cast<std::size_t>(index)];
    Focus(plan);
}

bool DeleteSlabListEntry(FszPlan& plan, int32_t slab) {
    FszPanel& panel = plan.Panel;
    auto& slabs = plan.MemberKind == kFszRPlate ? plan.RPlates : plan.Slabs;
    const int32_t count = TrueSlabCount(plan.MemberKind == kFszRPlate ? plan.RPlateCount : plan.SlabCount);
    const bool openings = plan.FuncNo == 3;
    if (slab < 0 || slab >= std::min(count, kFszMaxSlabs) || (!openings && plan.FuncNo != 4)) return false;
    FszSlabRecord& s = slabs[static_cast<std::size_t>(slab)];
    int32_t& n = openings ? s.OpeningCount : s.StepCount;
    const int32_t at = panel.lbxSPWIndex;
    if (at < 0 || at >= std::min(n, kFszSlabOpenings) || !LineOk(panel.lbxSPW, at)) return false;
    auto& positions = openings ? s.OpeningPositions : s.StepPositions;
    auto& texts = openings ? s.OpeningTexts : s.StepTexts;
    auto& values = openings ? s.OpeningCounts : s.Reserved472;
    for (int32_t j = at; j + 1 < std::min(n, kFszSlabOpenings); ++j) {
        const auto k = static_cast<std::size_t>(j);
        positions[k] = positions[k + 1];
        texts[k] = texts[k + 1];
        values[k] = values[k + 1];
    }
    --n;
    panel.lbxSPW.erase(panel.lbxSPW.begin() + at);
    if (static_cast<std::size_t>(at) < panel.lbxSPWData.size())
        panel.lbxSPWData.erase(panel.lbxSPWData.begin() + at);
    panel.lbxSPWIndex = 0;
    panel.InfoPanelShown = true;
    return true;
}

bool DeleteSelectedWallOpening(FszPlan& plan) {
    FszPanel& panel = plan.Panel;
    const int32_t line = panel.lbxSPWIndex;
    if (!LineOk(panel.lbxSPW, line) || static_cast<std::size_t>(line) >= panel.lbxSPWData.size())
        return false;
    const int32_t fix = panel.lbxSPWData[static_cast<std::size_t>(line)];
    // The line must still stand for that opening: an index left from an earlier list is stale.
    if (fix < 0 || static_cast<std::size_t>(fix) >= plan.Fixes.size() ||
        WallOpeningLine(plan.Fixes[static_cast<std::size_t>(fix)], static_cast<std::size_t>(fix)) !=
            panel.lbxSPW[static_cast<std::size_t>(line)])
        return false;
    plan.Fixes.erase(plan.Fixes.begin() + fix);
    panel.lbxSPW.erase(panel.lbxSPW.begin() + line);
    panel.lbxSPWData.erase(panel.lbxSPWData.begin() + line);
    for (std::size_t i = 0; i < panel.lbxSPWData.size(); ++i)
        if (int32_t& d = panel.lbxSPWData[i]; d > fix) {
            --d;
            panel.lbxSPW[i] =
                WallOpeningLine(plan.Fixes[static_cast<std::size_t>(d)], static_cast<std::size_t>(d));
        }
    panel.lbxSPWIndex = 0;
    panel.InfoPanelShown = true;
    ResetInputState(plan);
    return true;
}

bool OpeningListRightRelease(FszPlan& plan, int32_t line) {
    if (!LineOk(plan.Panel.lbxSPW, line)) return false;
    plan.Panel.lbxSPWIndex = line;
    return plan.MemberKind == kFszWall && plan.FuncNo == 4 && DeleteSelectedWallOpening(plan);
}

}  // namespace tesk
