#include "core/project/MxRange.h"

#include <algorithm>
#include <cmath>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/project/InputDefaults.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr const char* kLocationLabels[kBelowLocations] = {
    " 【基礎下】", " 【梁下】", " 【耐圧版下】", " 【スラブ下】", " 【壁下】",
    " 【他１】",   " 【他２】", " 【他３】",     " 【他４】",     " 【他５】",
    " 【他６】",   " 【他７】", " 【他８】",     " 【他９】",     " 【他10】"};
constexpr const char* kLocationTabs[kBelowLocations] = {"基礎下", "梁下", "耐圧版下", "スラブ下", "壁下",
                                                        "他１",   "他２", "他３",     "他４",     "他５",
                                                        "他６",   "他７", "他８",     "他９",     "他１０"};

// The fields the typed names are stored in, in Shift-JIS bytes.
constexpr std::size_t kKataNameBytes = 8;
constexpr std::size_t kBarGradeBytes = 10;
constexpr std::size_t kBelowItemNameBytes = 10;

// What Shift-JIS cannot hold is refused when typed, before anything is stored.
constexpr const char* kBadCharMessage = "使用できない文字が含まれています。";
constexpr const char* kSharedQuestion = "この入力初期値データを共有データとして保存しますか？";

std::string UnitText(int row) {
    if (Defaults().BelowItemNames[row].empty()) return {};
    switch (Defaults().BelowItemUnits[row]) {
        case 2:
            return "m2";
        case 3:
            return "m3";
        default:
            return {};
    }
}

// The two cells of a layer as the page shows them; an empty layer shows nothing.
std::pair<std::string, std::string> LayerTexts(int location, int layer) {
    const BelowLayerRecord& rec = Defaults().BelowLayers[location];
    int item = rec.Items[layer - 1];
    if (item == 0) return {};
    return {Defaults().BelowItemNames[item], FloatToStr3(rec.Thickness[layer - 1])};
}

// A typed name is taken whole or not at all: what Shift-JIS cannot hold, and a text longer
// than its field, are refused with their message before anything is stored.
bool Storable(std::string_view text, std::size_t bytes) {
    if (!IsSjisEncodable(text)) {
        Messages().Notice(kBadCharMessage);
        return false;
    }
    if (SjisLength(text) <= bytes) return true;
    Messages().Notice(std::to_string(bytes) + "バイト以内で入力してください");
    return false;
}

// Writes the three tables; a failure is shown and reported as false.
bool SaveTables(const std::filesystem::path& folder) {
    try {
        WriteInputDefaults(folder);
        return true;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
}

// The girder rule fields behind the edits.
float* DepthField(GirderEdit edit) {
    switch (edit) {
        case GirderEdit::Mm1:
            return &Defaults().MxRangeData.WebBarFrom[0];
        case GirderEdit::Mm2:
        case GirderEdit::Mx1:
            return &Defaults().MxRangeData.WebBarFrom[1];
        case GirderEdit::Mm3:
        case GirderEdit::Mx2:
            return &Defaults().MxRangeData.WebBarFrom[2];
        default:
            return nullptr;
    }
}

int32_t* DiaField(GirderEdit edit) {
    switch (edit) {
        case GirderEdit::KeiH1:
            return &Defaults().MxRangeData.WebBarDia[0];
        case GirderEdit::KeiH2:
            return &Defaults().MxRangeData.WebBarDia[1];
        case GirderEdit::KeiH3:
            return &Defaults().MxRangeData.WebBarDia[2];
        case GirderEdit::KeiH4:
            return &Defaults().MxRangeData.WebBarDia[3];
        case GirderEdit::HabaD:
            return &Defaults().MxRangeData.TieBarDia;
        default:
            return nullptr;
    }
}

int32_t* CountField(GirderEdit edit) {
    switch (edit) {
        case GirderEdit::HonH1:
            return &Defaults().MxRangeData.WebBarCount[0];
        case GirderEdit::HonH2:
            return &Defaults().MxRangeData.WebBarCount[1];
        case GirderEdit::HonH3:
            return &Defaults().MxRangeData.WebBarCount[2];
        case GirderEdit::HonH4:
            return &Defaults().MxRangeData.WebBarCount[3];
        case GirderEdit::HabaH:
            return &Defaults().MxRangeData.TieBarPitch;
        default:
            return nullptr;
    }
}

// The edit that takes the focus after an accepted entry.
GirderEdit NextGirderEdit(GirderEdit edit) {
    switch (edit) {
        case GirderEdit::Mm1:
            return GirderEdit::Mx1;
        case GirderEdit::Mx1:
            return GirderEdit::KeiH1;
        case GirderEdit::Mm2:
            return GirderEdit::Mx2;
        case GirderEdit::Mx2:
            return GirderEdit::KeiH2;
        case GirderEdit::Mm3:
            return GirderEdit::KeiH3;
        case GirderEdit::KeiH1:
            return GirderEdit::HonH1;
        case GirderEdit::KeiH2:
            return GirderEdit::HonH2;
        case GirderEdit::KeiH3:
            return GirderEdit::HonH3;
        case GirderEdit::KeiH4:
            return GirderEdit::HonH4;
        case GirderEdit::HabaD:
            return GirderEdit::HabaH;
        case GirderEdit::HonH1:
            return GirderEdit::Mm2;
        case GirderEdit::HonH2:
            return GirderEdit::Mm3;
        case GirderEdit::HonH3:
            return GirderEdit::KeiH4;
        case GirderEdit::HonH4:
            return GirderEdit::HabaD;
        case GirderEdit::HabaH:
            return GirderEdit::Mm1;
    }
    return edit;
}

std::string DiaText(int32_t row) {
    std::string s;
    BarDiaName(row, 0, s);
    return s;
}

std::string DepthText(float v) { return LeftPad(FloatToStrUp2(v), 4); }

}  // namespace

std::string BelowLocationTab(int location) { return kLocationTabs[location - 1]; }

MxRangePage FillMxRangePage(int page, int location) {
    MxRangePage p;
    switch (page) {
        case 1:
            p.grid.headers = {"入力記号", "タイプ名"};
            for (int r = 1; r <= kKataRows; ++r)
                p.grid.rows.push_back({std::to_string(r), Defaults().MxRangeData.KataNames[r - 1]});
            break;
        case 2:
            p.grid.headers = {"No", "　径", "単位重量", "　規格"};
            for (int r = 1; r <= kBarRows; ++r)
                p.grid.rows.push_back({std::to_string(r), Defaults().MxRangeData.DiaNames[r],
                                       UnitWeightText(Defaults().MxRangeData.UnitWeights[r]),
                                       Defaults().BarGradeNames[r]});
            break;
        case 3: {
            p.grid.headers = {"No", "名称", "単位"};
            for (int r = 1; r <= kBelowItemRows; ++r)
                p.grid.rows.push_back({std::to_string(r), Defaults().BelowItemNames[r], UnitText(r)});
            p.below.headers = {std::string("名称") + kLocationLabels[location - 1], "厚m"};
            BelowLayerRecord& rec = Defaults().BelowLayers[location];
            for (int layer = 1; layer <= kBelowLayerRows; ++layer) {
                int32_t& item = rec.Items[layer - 1];
                if (item < 1 || item > kBelowItemRows) item = 0;
                auto [name, thickness] = LayerTexts(location, layer);
                p.below.rows.push_back({name, thickness});
            }
            break;
        }
        case 4: {
            const MxRangeRecord& m = Defaults().MxRangeData;
            auto set = [&p](GirderEdit e, std::string s) { p.edits[static_cast<int>(e)] = std::move(s); };
            set(GirderEdit::Mm1, FloatToStrUp2(m.WebBarFrom[0]));
            set(GirderEdit::Mm2, FloatToStrUp2(m.WebBarFrom[1]));
            set(GirderEdit::Mm3, FloatToStrUp2(m.WebBarFrom[2]));
            set(GirderEdit::Mx1, FloatToStrUp2(m.WebBarTo[0]));
            set(GirderEdit::Mx2, FloatToStrUp2(m.WebBarTo[1]));
            const GirderEdit dia[] = {GirderEdit::KeiH1, GirderEdit::KeiH2, GirderEdit::KeiH3,
                                      GirderEdit::KeiH4};
            const GirderEdit count[] = {GirderEdit::HonH1, GirderEdit::HonH2, GirderEdit::HonH3,
                                        GirderEdit::HonH4};
            for (int i = 0; i < 4; ++i) {
                set(dia[i], DiaText(m.WebBarDia[i]));
                set(count[i], std::to_string(m.WebBarCount[i]));
            }
            set(GirderEdit::HabaD, DiaText(m.TieBarDia));
            set(GirderEdit::HabaH, std::to_string(m.TieBarPitch));
            break;
        }
        default:
            break;
    }
    return p;
}

void LoadMxRangeTables() {
    const auto& work = AppState().WorkDir;
    ReadRangeMax(work);
    ReadBarGrades(work);
    ReadBelowItems(work);
}

GridEntry EnterKataName(int row, std::string_view text) {
    auto& names = Defaults().MxRangeData.KataNames;
    if (!Storable(text, kKataNameBytes)) return {{{row, 1, names[row - 1]}}, row, 1};
    // An empty entry is no name and cannot be a duplicate.
    std::string name(text);
    if (!name.empty() &&
        std::find(names.begin(), names.begin() + (row - 1), name) != names.begin() + (row - 1)) {
        Messages().Notice("同じ名称がすでに登録されています");
        name.clear();
    }
    names[row - 1] = name;
    int next = name.empty() ? row : std::min(row + 1, kKataRows);
    return {{{row, 1, name}}, next, 1};
}

void CompactKataNames() {
    auto& names = Defaults().MxRangeData.KataNames;
    auto end =
        std::stable_partition(names.begin(), names.end(), [](const std::string& s) { return !s.empty(); });
    std::fill(end, names.end(), std::string());
}

std::string UnitWeightText(float weight) { return LeftPad(FloatToStr3(weight), 8); }

CellPos MoveCellEditor(int row, int column, EditorKey key) {
    switch (key) {
        case EditorKey::Enter:
            if (column < 3) return {row, column + 1};
            if (row < kBarRows) return {row + 1, 1};
            return {row, column};
        case EditorKey::Up:
            return {std::max(row - 1, 1), column};
        case EditorKey::Down:
            return {std::min(row + 1, kBarRows), column};
        case EditorKey::Left:
            return {row, column == 1 ? 3 : column - 1};
        case EditorKey::Right:
            return {row, column == 3 ? 1 : column + 1};
    }
    return {row, column};
}

MxGridRules GridRulesOf(MxGrid grid) {
    switch (grid) {
        case MxGrid::IronKind:
            return {1, false};
        case MxGrid::Below:
            return {0, true};
        case MxGrid::KataName:
        case MxGrid::BelowReg:
            break;
    }
    return {1, true};
}

GridEntry EnterBarCell(int row, int column, std::string_view text) {
    auto stay = [row, column](std::string cell) {
        return GridEntry{{{row, column, std::move(cell)}}, row, column};
    };
    auto moved = [row, column](std::string cell) {
        CellPos next = MoveCellEditor(row, column, EditorKey::Enter);
        return GridEntry{{{row, column, std::move(cell)}}, next.row, next.column};
    };
    switch (column) {
        case 1: {
            auto& names = Defaults().MxRangeData.DiaNames;
            if (!Storable(text, MxRangeRecord::DiaNameCapacity)) return stay(names[row]);
            std::string name(text);
            if (!name.empty() &&
                std::find(names.begin() + 1, names.begin() + row, name) != names.begin() + row) {
                Messages().Notice("同じ名称がすでに登録されています。");
                name.clear();
            }
            names[row] = name;
            return moved(name);
        }
        case 2: {
            auto v = CheckedReal(text, std::pair{-99.99f, 99.99f});
            if (!v) return stay(UnitWeightText(Defaults().MxRangeData.UnitWeights[row]));
            Defaults().MxRangeData.UnitWeights[row] = *v;
            return moved(UnitWeightText(*v));
        }
        case 3: {
            if (!Storable(text, kBarGradeBytes)) return stay(Defaults().BarGradeNames[row]);
            std::string grade(text);
            if (grade.empty() && row >= 2) grade = Defaults().BarGradeNames[row - 1];
            Defaults().BarGradeNames[row] = grade;
            return moved(grade);
        }
        default:
            return {{}, row, column};
    }
}

void DeleteBarGrade(int row) { Defaults().BarGradeNames[row].clear(); }

std::optional<int> FirstFreeBelowItemRow() {
    for (int r = 4; r <= kBelowItemRows; ++r)
        if (Defaults().BelowItemNames[r].empty()) return r;
    return std::nullopt;
}

GridEntry EnterBelowItem(int row, int column, std::string_view text) {
    if (row <= 3) {
        Messages().Notice("捨コン、地業、ラップルは固定です。変更できません。");
        Defaults().BelowItemNames[1] = "捨コン";
        Defaults().BelowItemNames[2] = "地業";
        Defaults().BelowItemNames[3] = "ﾗｯﾌﾟﾙ";
        GridEntry e{{}, row, column};
        for (const char* shown : {"捨コン", "地業", "ラップル"}) {
            int r = static_cast<int>(e.cells.size()) / 2 + 1;
            e.cells.push_back({r, 1, shown});
            e.cells.push_back({r, 2, "m3"});
        }
        return e;
    }
    if (column == 1) {
        if (!Storable(text, kBelowItemNameBytes)) return {{{row, 1, Defaults().BelowItemNames[row]}}, row, 1};
        Defaults().BelowItemNames[row] = std::string(text);
        return {{{row, 1, Defaults().BelowItemNames[row]}, {row, 2, UnitText(row)}}, row, 2};
    }
    if (column == 2) {
        int unit = (text == "2" || text == "２") ? 2 : 3;
        Defaults().BelowItemUnits[row] = unit;
        return {{{row, 2, unit == 2 ? "m2" : "m3"}}, std::min(row + 1, kBelowItemRows), 1};
    }
    return {{}, row, column};
}

GridEntry EnterBelowLayer(int location, int layer, int column, std::string_view text) {
    if (text.empty()) return {{}, layer, column};
    BelowLayerRecord& rec = Defaults().BelowLayers[location];
    auto [nameText, thicknessText] = LayerTexts(location, layer);
    if (column == 0) {
        int32_t current = rec.Items[layer - 1];
        std::optional<int32_t> item;
        if (current >= 1 && current <= kBelowItemRows && text == Defaults().BelowItemNames[current]) {
            item = current;
        } else if (text.front() >= '1' && text.front() <= '9') {
            item = CheckedInt(text, std::nullopt);
            if (!item) return {{{layer, 0, nameText}}, layer, 0};
        }
        if (!item || *item > kBelowItemRows) {
            Messages().Notice("上の表の番号で入力してください。");
            return {{{layer, 0, ""}}, layer, 0};
        }
        rec.Items[layer - 1] = *item;
        return {{{layer, 0, Defaults().BelowItemNames[*item]}}, layer, 1};
    }
    if (column == 1) {
        auto v = CheckedReal(text, std::nullopt);
        if (!v) return {{{layer, 1, thicknessText}}, layer, 1};
        rec.Thickness[layer - 1] = *v;
        return {{{layer, 1, FloatToStr3(*v)}}, std::min(layer + 1, kBelowLayerRows), 0};
    }
    return {{}, layer, column};
}

void RemoveBelowLayer(int location, int layer) {
    BelowLayerRecord& rec = Defaults().BelowLayers[location];
    std::move(rec.Items.begin() + layer, rec.Items.end(), rec.Items.begin() + (layer - 1));
    std::move(rec.Thickness.begin() + layer, rec.Thickness.end(), rec.Thickness.begin() + (layer - 1));
    // The vacated last layer is emptied rather than shown twice.
    rec.Items.back() = 0;
    rec.Thickness.back() = 0;
}

GirderEntry EnterGirderEdit(GirderEdit edit, std::string_view text) {
    if (float* depth = DepthField(edit)) {
        auto v = CheckedReal(text, std::pair{0.0f, 99.99f});
        if (!v) return {{{edit, "0"}}, edit};
        *depth = *v;
        std::string shown = DepthText(*v);
        GirderEntry e{{{edit, shown}}, NextGirderEdit(edit)};
        // The upper bound of one row is the lower bound of the next: one value in two edits.
        switch (edit) {
            case GirderEdit::Mm2:
                Defaults().MxRangeData.WebBarTo[0] = *v;
                e.texts.push_back({GirderEdit::Mx1, shown});
                break;
            case GirderEdit::Mx1:
                Defaults().MxRangeData.WebBarTo[0] = *v;
                e.texts.push_back({GirderEdit::Mm2, shown});
                break;
            case GirderEdit::Mm3:
                Defaults().MxRangeData.WebBarTo[1] = *v;
                e.texts.push_back({GirderEdit::Mx2, shown});
                break;
            case GirderEdit::Mx2:
                Defaults().MxRangeData.WebBarTo[1] = *v;
                e.texts.push_back({GirderEdit::Mm3, shown});
                break;
            default:
                break;
        }
        return e;
    }
    if (int32_t* dia = DiaField(edit)) {
        // An empty row is no bar, so an emptied edit does not pick one.
        if (const int32_t r = DiaRowOf(Defaults().MxRangeData.DiaNames, text, DiaMatch::Last)) {
            *dia = r;
            return {{{edit, DiaText(r)}}, NextGirderEdit(edit)};
        }
        return {{}, NextGirderEdit(edit)};
    }
    int32_t* count = CountField(edit);
    auto v = CheckedInt(text, std::pair{0, 9999});
    if (!v) return {{}, edit};
    *count = *v;
    return {{{edit, std::to_string(*v)}}, NextGirderEdit(edit)};
}

std::array<bool, kJointFlagCount> JointChecks() {
    std::array<bool, kJointFlagCount> checks{};
    for (int i = 0; i < kJointFlagCount; ++i) checks[i] = Defaults().MxRangeData.JointFlags[i] == 1;
    return checks;
}

void CloseMxRange(const std::array<bool, kJointFlagCount>& checks) {
    for (int i = 0; i < kJointFlagCount; ++i) Defaults().MxRangeData.JointFlags[i] = checks[i] ? 1 : 0;
    const ProjectState& st = AppState();
    if (!SaveTables(st.WorkDir)) return;
    if (Messages().Ask(kSharedQuestion, MsgButtons::YesNo) == MsgResult::Yes) SaveTables(st.ProgDir);
}

}  // namespace tesk
