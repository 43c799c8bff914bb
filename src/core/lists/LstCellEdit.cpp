#include "core/lists/LstCellEdit.h"

#include <cmath>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstGridLayout.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

std::optional<int32_t> ArrowCode(EditKey key) {
    switch (key) {
        case EditKey::Up:
            return kNavUp;
        case EditKey::Down:
            return kNavDown;
        case EditKey::Left:
            return kNavLeft;
        case EditKey::Right:
            return kNavRight;
        default:
            return std::nullopt;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every character is a digit, one of "()*+-./" or one of `letters`.
bool IsLengthFormula(std::string_view text, std::string_view letters) {
    for (char c : text)
        if (!IsDigit(c) && std::string_view("()*+-./").find(c) == std::string_view::npos &&
            letters.find(c) == std::string_view::npos)
            return false;
    return true;
}

std::string ValueText(float value, int32_t width) { return LeftPad(FloatToStr3(value), width); }

CellKeyResult StaysWith(std::string text) {
    CellKeyResult r;
    r.Acted = true;
    r.EditorText = std::move(text);
    return r;
}

NavTarget AfterFill(const ListMenu& m, const FillResult& f) {
    if (f.toRegister) return {NavFocus::RegisterButton, 0, 0};
    return MoveIronEditor(m, f.column, f.row, kNavEnter);
}

// The field that `pick` gives of the working record of the current type.
template <class Pick>
auto* WorkingField(ListMenu& m, Pick pick) {
    auto& w = m.Work;
    using Field = decltype(pick(w.Footing));
    switch (m.LstKind) {
        case kLstFooting:
            return pick(w.Footing);
        case kLstColumn:
            return pick(w.Column);
        case kLstBaseColumn:
            return pick(w.BaseColumn);
        case kLstGirder:
            return pick(w.Girder);
        case kLstRPlate:
            return pick(w.RPlate);
        case kLstSlab:
            return pick(w.Slab);
        case kLstWall:
            return pick(w.Wall);
        case kLstVoidSlab:
            return pick(w.VoidSlab);
        default:
            return Field{};
    }
}

// The below-member location of the pages that have one (the void slab is no page).
float* BelowField(ListMenu& m) {
    if (m.LstKind == kLstVoidSlab) return nullptr;
    return WorkingField(m, [](auto& r) -> float* {
        if constexpr (requires { r.BelowLocation; })
            return &r.BelowLocation;
        else
            return nullptr;
    });
}

constexpr const char* kBelowNames[] = {"基礎下", "梁下", "耐圧版下", "スラブ下", "壁下",
                                       "他１",   "他２", "他３",     "他４",     "他５",
                                       "他６",   "他７", "他８",     "他９",     "他10"};
constexpr const char* kBelowLabels[] = {
    "基礎下・・・・", "梁下・・・・・", "耐圧版下・・・", "スラブ下・・・", "壁下・・・・・",
    "他１・・・・",   "他２・・・・",   "他３・・・・",   "他４・・・・",   "他５・・・・",
    "他６・・・・",   "他７・・・・",   "他８・・・・",   "他９・・・・",   "他10・・・・"};
constexpr int32_t kBelowCount = 15;

}  // namespace

int32_t* WorkingFormworkType(ListMenu& m) {
    return WorkingField(m, [](auto& r) { return &r.FormworkType; });
}

int32_t* WorkingConcreteType(ListMenu& m) {
    return WorkingField(m, [](auto& r) { return &r.ConcreteType; });
}

std::optional<CellEditorLook> CellEditorFor(int32_t grid, int32_t col) {
    switch (grid) {
        case kEditSizeGrid:
            return CellEditorLook{-2, std::nullopt, std::nullopt};
        case kEditIronGrid:
            return CellEditorLook{1, std::nullopt, std::nullopt};
        case kEditCutOutGrid:
        case kEditExtraGrid:
            return CellEditorLook{0, std::nullopt, std::nullopt};
        case kEditAddConcrete:
        case kEditAddFormwork:
        case kEditAddRebar: {
            CellEditorLook look{1, std::nullopt, false};
            switch (col) {
                case 1:
                    look.MaxLength = grid == kEditAddRebar ? 4 : 3;
                    break;
                case 2:
                    look.MaxLength = 25;
                    break;
                case 3:
                    look.MaxLength = 15;
                    break;
                case 5:
                    look.MaxLength = 12;
                    look.InputMethodOpen = true;
                    break;
                default:
                    break;
            }
            return look;
        }
        default:
            return std::nullopt;
    }
}

CellKeyResult SizeEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text) {
    CellKeyResult r;
    if (const std::optional<int32_t> code = ArrowCode(key)) {
        r.Acted = true;
        r.Next = MoveSizeEditor(m, col, row, *code);
        return r;
    }
    if (key != EditKey::Enter) return r;
    r.Acted = true;
    const bool taper = m.LstKind == kLstWall && row == 3;
    const bool haunch = m.LstKind == kLstGirder && row == 3;
    if (taper || haunch) {
        if (!IsLengthFormula(text, taper ? "Hh" : "Ldl")) {
            Messages().Error(kBadNotation);
            return StaysWith("");
        }
        const std::string stored(text.substr(0, 10));
        auto* field = taper      ? &m.Work.Wall.TaperHeight.text
                      : col == 1 ? &m.Work.Girder.HaunchA.text
                      : col == 3 ? &m.Work.Girder.HaunchC.text
                                 : nullptr;
        if (field) {
            *field = stored;
            r.Cells.push_back({kEditSizeGrid, col, row, stored});
        }
        r.Next = MoveSizeEditor(m, col, row, kNavEnter);
        r.SizeGridChanged = true;
        return r;
    }
    const std::optional<float> value = CheckedReal(text, std::nullopt);
    if (!value || !StoreSizeValue(m, *value, row, col)) return StaysWith("0");
    r.Cells.push_back({kEditSizeGrid, col, row, ValueText(*value, 10)});
    r.Redraw = true;
    FillResult fill = FillSizeDefaults(m, *value, col, row);
    for (auto& c : fill.cells) r.Cells.push_back(std::move(c));
    r.Next = MoveSizeEditor(m, fill.column, fill.row, kNavEnter);
    r.SizeGridChanged = true;
    return r;
}

CellKeyResult IronEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text) {
    CellKeyResult r;
    if (const std::optional<int32_t> code = ArrowCode(key)) {
        r.Acted = true;
        r.Next = MoveIronEditor(m, col, row, *code);
        return r;
    }
    const IronCellRef cell = IronCellOf(m.LstKind, col, row);
    const int32_t b = cell.barRow;
    if (key == EditKey::Space) {
        r.Acted = true;
        r.EditorText = cell.kind == kIronNumberCell && b ? ToggleIronPitch(m, b) : std::string(text);
        return r;
    }
    if (key != EditKey::Enter) return r;
    r.Acted = true;
    if (cell.kind == kIronNoCell || b == 0) return r;
    // A typed "0" means zero; only a text without one lets the default fill run.
    const bool typedZero = text.find('0') != std::string_view::npos;
    std::string shown;
    FillResult fill;
    fill.column = col;
    fill.row = row;
    switch (cell.kind) {
        case kIronDiaCell:
            shown = ParseIronDiaText(m, text, b);
            if (shown != "D")
                fill = SpreadIronCell(m, col, row, b, cell.kind);
            else if (!typedZero)
                fill = FillEmptyIronCell(m, col, row, b, cell.kind);
            break;
        case kIronNumberCell:
            shown = ParseIronNumberText(m, text, b);
            if (!IronRowHasNumber(m, b) && !typedZero) fill = FillEmptyIronCell(m, col, row, b, cell.kind);
            AppendFill(fill, SpreadIronCell(m, fill.column, fill.row, b, cell.kind));
            break;
        default:
            shown = ParseIronTimesText(m, text, b);
            if (GetIronMultiplier(m, b) == 0 && !typedZero)
                fill = FillEmptyIronCell(m, col, row, b, cell.kind);
            AppendFill(fill, SpreadIronCell(m, fill.column, fill.row, b, cell.kind));
            break;
    }
    r.Cells.push_back({kEditIronGrid, col, row, std::move(shown)});
    for (auto& c : fill.cells) r.Cells.push_back(std::move(c));
    r.Redraw = true;
    if (cell.kind == kIronDiaCell)
        if (const std::optional<NavTarget> skip = SkipEmptyBarRow(m, fill.column, fill.row, b)) {
            r.Next = *skip;
            return r;
        }
    r.Next = AfterFill(m, fill);
    return r;
}

NavTarget MoveCutOutEditor(int32_t lstKind, int32_t col, int32_t row, int32_t code) {
    const GridSize size = SetLstGridSizes(lstKind).SizeE;
    const int32_t lastCol = size.Cols - 1, lastRow = size.Rows - 1;
    NavTarget t{NavFocus::CutOutGrid, col, row};
    switch (code) {
        case kNavEnter:
            if (col >= lastCol && row >= lastRow) return {NavFocus::IronGrid, 1, 1};
            if (col >= lastCol) {
                t.Col = 1;
                ++t.Row;
            } else {
                ++t.Col;
            }
            break;
        case kNavUp:
            t.Row = row <= 1 ? lastRow : row - 1;
            break;
        case kNavDown:
            t.Row = row >= lastRow ? 1 : row + 1;
            break;
        case kNavLeft:
            t.Col = col <= 1 ? lastCol : col - 1;
            break;
        case kNavRight:
            t.Col = col >= lastCol ? 1 : col + 1;
            break;
        default:
            break;
    }
    return t;
}

CellKeyResult CutOutEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text) {
    CellKeyResult r;
    r.Acted = key != EditKey::Other;
    if (const std::optional<int32_t> code = ArrowCode(key)) {
        r.Next = MoveCutOutEditor(m.LstKind, col, row, *code);
        return r;
    }
    if (key != EditKey::Enter) return r;
    const std::optional<float> value = CheckedReal(text, std::nullopt);
    if (!value || !StoreCutOutValue(m, *value, row, col)) return StaysWith("0");
    r.Cells.push_back({kEditCutOutGrid, col, row, ValueText(*value, 10)});
    r.Next = MoveCutOutEditor(m.LstKind, col, row, kNavEnter);
    return r;
}

CellKeyResult ExtraEditKey(ListMenu& m, EditKey key, int32_t col, int32_t row, std::string_view text) {
    CellKeyResult r;
    r.Acted = key != EditKey::Other;
    // The extra grid is left for the register button after every move.
    if (ArrowCode(key)) {
        r.Next = NavTarget{NavFocus::RegisterButton, 0, 0};
        return r;
    }
    if (key != EditKey::Enter) return r;
    const std::optional<float> value = CheckedReal(text, std::nullopt);
    if (!value || !StoreExtraValue(m, *value, row)) return StaysWith("0");
    const bool slab = m.LstKind == kLstRPlate || m.LstKind == kLstSlab;
    r.Cells.push_back({kEditExtraGrid, col, row, ValueText(*value, slab ? 5 : 10)});
    r.Next = NavTarget{NavFocus::RegisterButton, 0, 0};
    return r;
}

AddEditContext MakeAddEditContext(const SpecSymbolNames& symbols, int32_t concreteItems,
                                  int32_t formworkItems, std::array<bool, 3> memoShown) {
    AddEditContext ctx;
    ctx.Symbols = symbols;
    ctx.ConcreteItems = concreteItems;
    ctx.FormworkItems = formworkItems;
    ctx.MemoShown = memoShown;
    ctx.ReadDiameter = [](ListMenu& m, std::string_view text, int32_t line) {
        StoreAddDiameter(m, ReadDiaText(text).dia1, line);
    };
    return ctx;
}

AddMemoLook AddMemoLookOf(bool memoShown) {
    return memoShown ? AddMemoLook{"Rt", 0, 50} : AddMemoLook{"ﾒﾓ", 50, 0};
}

namespace {
constexpr const char* kSameKindAsMain = "０か＊を入力するとメイン部と同じ種類になります。";
}

std::string ConcreteKindHelp(int32_t concreteItems) {
    return "コンクリートの種類を１から" + std::to_string(concreteItems - 1) +
           "までの数値で入力してください。\r\n" + kSameKindAsMain;
}

std::string FormworkKindHelp(int32_t formworkItems) {
    return "型枠の種類を１から" + std::to_string(formworkItems) + "までの数値で入力してください。\r\n" +
           kSameKindAsMain;
}

namespace {

// "n.name" for the names up to the first empty one.
void AppendNumbered(std::vector<std::string>& items, const std::string* names, std::size_t count) {
    for (std::size_t i = 0; i < count && !names[i].empty(); ++i)
        items.push_back(std::to_string(i + 1) + "." + names[i]);
}

}  // namespace

std::vector<std::string> FormworkBoxItems() {
    std::vector<std::string> items;
    AppendNumbered(items, Defaults().MxRangeData.KataNames.data(), 100);
    return items;
}

std::vector<std::string> ConcreteBoxItems(const std::vector<std::string>& concreteNames) {
    std::vector<std::string> items{"0(*).仕様書"};
    AppendNumbered(items, concreteNames.data(), concreteNames.size());
    return items;
}

std::vector<std::string> BelowBoxItems() { return {std::begin(kBelowNames), std::end(kBelowNames)}; }

bool StoreBelowLocation(ListMenu& m, int32_t index) {
    float* field = BelowField(m);
    if (!field || index < 0 || index >= kBelowCount) return false;
    *field = static_cast<float>(index + 1);
    return true;
}

std::string BelowSummaryText() {
    std::string text = "「入力初期値設定」で作成されたものから選びます\r\n\r\n";
    for (int32_t d = 1; d <= kBelowCount; ++d) {
        text += kBelowLabels[d - 1];
        const BelowLayerRecord& layers = Defaults().BelowLayers[static_cast<std::size_t>(d)];
        for (std::size_t e = 0; e < layers.Items.size(); ++e) {
            const int32_t item = layers.Items[e];
            if (item < 1 || item > 10) continue;
            text += Defaults().BelowItemNames[static_cast<std::size_t>(item)] +
                    FloatToStr3(layers.Thickness[e]) + "m;";
        }
        text += "\r\n";
    }
    return text + "\r\n\r\n名称に関係なく他の部位のものも選択できます。";
}

std::vector<std::string> NunoBoxItems(const std::vector<std::string>& footingNames) {
    std::vector<std::string> items{kNoNuno};
    items.insert(items.end(), footingNames.begin(), footingNames.end());
    return items;
}

EditControlsShown ShownEditControls(const ListMenu& m) {
    ListMenu& w = const_cast<ListMenu&>(m);  // the field pickers serve both directions
    EditControlsShown s;
    for (int32_t i = 0; i < 3; ++i) s.Calc[static_cast<std::size_t>(i)] = CalcFlagShown(m, i + 1);
    if (const int32_t* f = WorkingFormworkType(w)) s.FormworkItem = *f;
    if (const int32_t* c = WorkingConcreteType(w)) s.ConcreteItem = *c;
    if (const float* b = BelowField(w)) {
        const long loc = std::lround(*b);
        if (loc >= 1 && loc <= kBelowCount) s.BelowItem = static_cast<int32_t>(loc - 1);
    }
    s.FootingShape = m.Work.Footing.ShapeType;
    if (m.Work.Wall.SingleDouble == 1 || m.Work.Wall.SingleDouble == 2)
        s.WallItem = m.Work.Wall.SingleDouble - 1;
    if (m.Work.Girder.StrShape >= 0 && m.Work.Girder.StrShape <= 4) s.StrItem = m.Work.Girder.StrShape;
    s.NunoName = m.Work.Nuno.Name.text;
    s.NunoEnabled = m.LstKind == kLstGirder && AppState().CurrentFloor == 1;
    return s;
}

void StoreFormworkType(ListMenu& m, int32_t item) {
    if (int32_t* f = WorkingFormworkType(m)) *f = item;
}

void StoreConcreteType(ListMenu& m, int32_t item) {
    if (int32_t* c = WorkingConcreteType(m)) *c = item;
}

void StoreFootingShape(ListMenu& m, int32_t shape) {
    if (m.LstKind == kLstFooting) m.Work.Footing.ShapeType = shape;
}

void StoreWallItem(ListMenu& m, int32_t item) {
    if (m.LstKind == kLstWall) m.Work.Wall.SingleDouble = item + 1;
}

void StoreStrItem(ListMenu& m, int32_t item) {
    if (m.LstKind == kLstGirder) m.Work.Girder.StrShape = item;
}

void StoreNunoName(ListMenu& m, std::string_view name) {
    if (m.LstKind == kLstGirder) m.Work.Nuno.Name.text = SjisCut(name, 6);
}

bool AsksWallDouble(const ListMenu& m) {
    const WallLstRecord& w = m.Work.Wall;
    return m.LstKind == kLstWall && w.TopThickness == 0 && !w.Name.text.empty() && w.Name.text != "W";
}

}  // namespace tesk
