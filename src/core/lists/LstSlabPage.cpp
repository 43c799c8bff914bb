#include "core/lists/LstSlabPage.h"

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"

namespace tesk {

namespace {

std::string UpperAscii(std::string_view s) {
    std::string out(Trim(s));
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A size cell as a number: empty is 0, a text that is no number 0 after the entry-check message.
float SizeValue(std::string_view text) {
    const std::string t(Trim(text));
    if (t.empty()) return 0;
    return CheckedReal(t, std::nullopt).value_or(0.0f);
}

// Checks and stores one cell of opening `row`; `loud` shows the messages of the letter and of
// the concrete deduction.
void StoreCell(ListMenu& m, OpeningCells& cells, OpeningCell at, bool loud) {
    SlabVoidPartRecord* part = WorkingSlabVoid(m);
    if (!part || at.Row < 1 || at.Row > kOpenings || at.Col < 1 || at.Col > kOpeningCols) return;
    const auto i = static_cast<std::size_t>(at.Row - 1);
    std::string& cell = cells[i][static_cast<std::size_t>(at.Col - 1)];
    switch (at.Col) {
        case 1:
            part->OpeningX[i] = SizeValue(cell);
            break;
        case 2:
            part->OpeningY[i] = SizeValue(cell);
            break;
        case 3:
            cell = UpperAscii(cell);
            if (cell != "A" && cell != "B" && cell != "C" && cell != "D") {
                if (loud) Messages().Notice(kOpeningPosMessage);
                cell = "A";
            }
            part->OpeningPos[i].text = cell;
            break;
        default: {
            if (at.Col == 4 && cell != "1" && cell != "0") {
                if (loud) Messages().Notice(kDeductMessage);
                cell = "1";
            }
            auto& flags = at.Col == 4   ? part->DeductConcrete
                          : at.Col == 5 ? part->DeductFormwork
                                        : part->DeductRebar;
            flags[i] = cell == "1" ? 1 : 0;
            break;
        }
    }
}

OpeningCell NextCell(OpeningCell at) {
    if (at.Col < kOpeningCols) return {at.Col + 1, at.Row};
    return {1, std::min(at.Row + 1, kOpenings)};
}

}  // namespace

SlabLstRecord* WorkingSlab(ListMenu& m) {
    if (m.LstKind == kLstSlab) return &m.Work.Slab;
    if (m.LstKind == kLstRPlate) return &m.Work.RPlate;
    return nullptr;
}

const SlabVoidPartRecord* WorkingSlabVoid(const ListMenu& m) {
    if (m.LstKind == kLstSlab) return &m.Work.SlabVoid;
    if (m.LstKind == kLstRPlate) return &m.Work.RPlateVoid;
    return nullptr;
}

SlabVoidPartRecord* WorkingSlabVoid(ListMenu& m) {
    return const_cast<SlabVoidPartRecord*>(WorkingSlabVoid(static_cast<const ListMenu&>(m)));
}

void SetMochi(ListMenu& m, uint8_t value) {
    if (SlabLstRecord* s = WorkingSlab(m)) s->Mochi = value;
}

std::optional<uint8_t> AskMochiOnIronEnter(ListMenu& m) {
    SlabLstRecord* s = WorkingSlab(m);
    if (!s) return std::nullopt;
    for (std::size_t r = 0; r < 12; ++r)
        if (s->Rows[r].Dia1 != 0) return std::nullopt;
    if (IsVoidSlabEntry(m)) {
        s->Mochi = 0;
        return s->Mochi;
    }
    const MsgResult answer = Messages().Show(MsgKind::Question, kMochiQuestion, MsgButtons::YesNo,
                                             MsgResult::Yes, kConfirmCaption);
    s->Mochi = answer == MsgResult::Yes ? 1 : 0;
    return s->Mochi;
}

void SetEndText(ListMenu& m, int32_t box, std::string_view text) {
    SlabVoidPartRecord* part = WorkingSlabVoid(m);
    if (!part || box < 0 || box > 3) return;
    part->EndTexts[static_cast<std::size_t>(box)].text = SjisCut(text, 10);
}

OpeningCells ShowOpenings(const ListMenu& m) {
    OpeningCells cells;
    const SlabVoidPartRecord* part = WorkingSlabVoid(m);
    if (!part) return cells;
    for (std::size_t i = 0; i < kOpenings; ++i) {
        if (part->OpeningX[i] == 0) continue;
        cells[i] = {FloatToStr3(part->OpeningX[i]),
                    FloatToStr3(part->OpeningY[i]),
                    part->OpeningPos[i].text,
                    part->DeductConcrete[i] ? "1" : "0",
                    part->DeductFormwork[i] ? "1" : "0",
                    part->DeductRebar[i] ? "1" : "0"};
    }
    return cells;
}

bool HasOpenings(const ListMenu& m) {
    const OpeningCells cells = ShowOpenings(m);
    for (const auto& row : cells)
        if (!row[0].empty()) return true;
    return false;
}

OpeningCell EnterOpeningCell(ListMenu& m, OpeningCells& cells, OpeningCell at) {
    StoreCell(m, cells, at, true);
    return NextCell(at);
}

void DeleteOpeningRow(OpeningCells& cells, int32_t row) {
    if (row < 1 || row > kOpenings) return;
    for (auto i = static_cast<std::size_t>(row - 1); i + 1 < kOpenings; ++i) cells[i] = cells[i + 1];
    cells[kOpenings - 1] = {};
}

void StoreOpenings(ListMenu& m, OpeningCells& cells) {
    SlabVoidPartRecord* part = WorkingSlabVoid(m);
    if (!part) return;
    for (int32_t r = 1; r <= kOpenings; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (Trim(cells[i][0]).empty()) {
            part->OpeningX[i] = part->OpeningY[i] = 0;
            part->OpeningPos[i].text.clear();
            part->DeductConcrete[i] = part->DeductFormwork[i] = part->DeductRebar[i] = 0;
            continue;
        }
        for (int32_t c = 1; c <= kOpeningCols; ++c) StoreCell(m, cells, {c, r}, c <= 4);
    }
}

OpeningCell PressDeduction(ListMenu& m, OpeningCells& cells, OpeningCell at, bool deduct) {
    if (at.Row < 1 || at.Row > kOpenings) return at;
    if (at.Col < 4) at.Col = 4;
    cells[static_cast<std::size_t>(at.Row - 1)][static_cast<std::size_t>(at.Col - 1)] = deduct ? "1" : "0";
    StoreCell(m, cells, at, false);
    return NextCell(at);
}

OpeningCell PressPosition(ListMenu& m, OpeningCells& cells, OpeningCell at, char letter) {
    if (at.Row < 1 || at.Row > kOpenings) return at;
    cells[static_cast<std::size_t>(at.Row - 1)][2] = std::string(1, letter);
    StoreCell(m, cells, {3, at.Row}, false);
    if (m.LstKind == kLstSlab) at.Col = 4;
    return at;
}

}  // namespace tesk
