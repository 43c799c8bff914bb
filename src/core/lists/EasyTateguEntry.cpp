#include "core/lists/EasyTateguEntry.h"

#include <algorithm>
#include <limits>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

const std::array<const char*, kEasyColumns> kEasyTateguHeaders = {
    "No",     "建具名称", "壁名称", "建具位置", "箇所数", "【縦】径", "総本数", "【横】径",
    "総本数", "【斜】径", "総本数", "縦補強長", "コ控除", "型控除",   "鉄控除"};
const std::array<const char*, kEasyColumns> kEasyTateguPrintHeaders = {
    "No",       "建具名称", "壁名称",   "建具位置", "箇所数",       "【縦】径", "縦総本数", "【横】径",
    "横総本数", "【斜】径", "斜総本数", "縦補強長", "コンクリ控除", "型枠控除", "鉄筋控除"};
const std::array<const char*, 3> kEasyTateguHelpLines = {
    "各項目の入力は上の欄から選択しクリックすることにより入力することができます。",
    "新しい行の入力（新規入力）の時は、箇所の入力がおわると、カーソルは次の行に移動します。",
    "<SHIFT>+<DEL>で一行抹消ができます。"};
const std::array<const char*, 15> kEasyTateguPadCaptions = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                            "9", "A", "B", "C", "D", "E", "F"};

namespace {

constexpr int kOpeningRow = 7;  // the wall entry's rows 8..10: opening bars vertical, horizontal, diagonal

int DiaCol(int kind) { return kEasyDiaCol + 2 * kind; }
int CountCol(int kind) { return kEasyCountCol + 2 * kind; }
// The bar group of a diameter or count column; -1 for other columns.
int KindOfCol(int col) {
    return col >= kEasyDiaCol && col <= kEasyCountCol + 4 ? (col - kEasyDiaCol) / 2 : -1;
}

bool IsBlank(std::string_view s) { return Trim(s, kBlankOrControl).empty(); }

// The pad panel (1..15) of a position of one character "1".."9" or "A".."F"; 0 for any other.
int PanelOf(std::string_view position) {
    if (position.size() != 1) return 0;
    const char c = position[0];
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return 10 + (c - 'A');
    return 0;
}

int32_t Multiplied(int32_t count, int32_t times) {
    const int64_t v = int64_t{count} * times;
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string BarName(int32_t dia) {
    const auto& names = Defaults().MxRangeData.DiaNames;
    return dia >= 0 && static_cast<std::size_t>(dia) < names.size() ? names[static_cast<std::size_t>(dia)]
                                                                    : std::string();
}

// The bars of a reference group "D13.D10本2.1": the diameters before "本", the counts from it.
EasyTateguBars ParseGroup(std::string_view group) {
    const std::size_t hon = group.find("本");
    const EasyTateguDia d = EasyTategu_DiaParse(group.substr(0, hon));
    const auto c = EasyTategu_CountParse(
        hon == std::string_view::npos ? std::string_view() : group.substr(hon), d.Dia1, d.Dia2);
    return {d.Dia1, d.Dia2, c[0], c[1]};
}

std::string DiaTextOf(int32_t dia1, int32_t dia2) { return DiaPairText({dia1, dia2}); }

}  // namespace

EasyTateguLists EasyTategu_Lists(const std::filesystem::path& workDir) {
    EasyTateguLists lists;
    for (int i = 1; i <= kEasyDiaItems; ++i) lists.Kei.push_back(BarName(i));
    LstData data;
    try {
        lists.Names = EasyTategu_NameRead(workDir);
        if (!FileExistsNoCase(workDir, kSecNumFile)) return lists;
        lists.Kei.push_back(kEasyTateguReferenceItem);
        ReadLstData(data, workDir, kLstWall);
    } catch (const FileError& e) {
        ShowFileError(e);
        return lists;
    }
    for (const WallLstRecord& w : data.Walls) {
        std::string line = w.Name.text + "/";
        for (int k = 0; k < 3; ++k) {
            const IronRow& r = w.Rows[static_cast<std::size_t>(kOpeningRow + k)];
            line += BarName(r.Dia1) + "." + BarName(r.Dia2) + "本" + std::to_string(r.Number1) + "." +
                    std::to_string(r.Number2) + "/";
        }
        lists.Kei.push_back(std::move(line));
        lists.Walls.push_back(w.Name.text);
    }
    return lists;
}

// Sheet -------------------------------------------------------------------------------------

EasyTateguSheet::EasyTateguSheet() { Load({}); }

void EasyTateguSheet::Load(const std::vector<EasyTateguRecord>& records) {
    count_ = static_cast<int>(records.size());
    rows_.assign(records.size() + 1, EasyTateguRow{});
    for (int k = 1; k <= count_; ++k) {
        const EasyTateguRecord& rec = records[static_cast<std::size_t>(k - 1)];
        EasyTateguRow& row = At(k);
        auto& c = row.Cells;
        c[0] = std::to_string(k);
        c[kEasyNameCol] = rec.TateguName;
        c[kEasyWallCol] = rec.WallName;
        c[kEasyPositionCol] = rec.Position;
        c[kEasyPlacesCol] = std::to_string(rec.Places);
        // The counts stored are the position's totals: the base is what the position multiplied,
        // where it divides evenly; otherwise the totals are the base.
        const auto times = EasyTategu_PositionTimes(rec.Position);
        for (int g = 0; g < 3; ++g) {
            const EasyTateguBars& b = rec.Bars[static_cast<std::size_t>(g)];
            c[static_cast<std::size_t>(DiaCol(g))] = DiaTextOf(b.Dia1, b.Dia2);
            c[static_cast<std::size_t>(CountCol(g))] = EasyTategu_CountText(b.Count1, b.Count2);
            const int32_t t = times ? (*times)[static_cast<std::size_t>(g)] : 1;
            EasyTateguBars& base = row.Base[static_cast<std::size_t>(g)];
            base = b;
            if (t > 1 && b.Count1 % t == 0 && b.Count2 % t == 0) {
                base.Count1 /= t;
                base.Count2 /= t;
                row.Times[static_cast<std::size_t>(g)] = t;
            }
        }
        c[kEasyLengthCol] = rec.LengthMode;
        c[kEasyConcreteCol] = rec.DeductConcrete ? "1" : "0";
        c[kEasyConcreteCol + 1] = rec.DeductFormwork ? "1" : "0";
        c[kEasyConcreteCol + 2] = rec.DeductRebar ? "1" : "0";
        row.Kept = rec.Kept;
    }
    NewRow(count_ + 1);
    curRow_ = count_ + 1;
    curCol_ = kEasyNameCol;
    radios_ = {-1, -1, -1, -1};
    litPanel_ = 0;
    changedFrom_ = 1;
    changedTo_ = GridRows() - 1;
}

std::vector<EasyTateguRecord> EasyTateguSheet::Records() const {
    std::vector<EasyTateguRecord> records;
    records.reserve(static_cast<std::size_t>(count_));
    for (int r = 1; r <= count_; ++r) {
        const EasyTateguRow& row = Row(r);
        const auto& c = row.Cells;
        EasyTateguRecord rec;
        rec.Kept = row.Kept;
        rec.TateguName = c[kEasyNameCol];
        rec.WallName = c[kEasyWallCol];
        rec.Position = c[kEasyPositionCol];
        rec.Places = ParseInt32(c[kEasyPlacesCol]).value_or(0);
        for (int g = 0; g < 3; ++g) {
            const EasyTateguDia d = EasyTategu_DiaParse(c[static_cast<std::size_t>(DiaCol(g))]);
            const auto n = EasyTategu_CountParse(c[static_cast<std::size_t>(CountCol(g))], d.Dia1, d.Dia2);
            rec.Bars[static_cast<std::size_t>(g)] = {d.Dia1, d.Dia2, n[0], n[1]};
        }
        rec.LengthMode = c[kEasyLengthCol];
        rec.DeductConcrete = ParseInt32(c[kEasyConcreteCol]) == 1 ? 1 : 0;
        rec.DeductFormwork = ParseInt32(c[kEasyConcreteCol + 1]) == 1 ? 1 : 0;
        rec.DeductRebar = ParseInt32(c[kEasyConcreteCol + 2]) == 1 ? 1 : 0;
        records.push_back(std::move(rec));
    }
    return records;
}

void EasyTateguSheet::SetCell(int gridRow, int col, std::string text) {
    if (gridRow < 1 || gridRow >= GridRows() || col < 1 || col >= kEasyColumns) return;
    CellAt(gridRow, col) = std::move(text);
}

void EasyTateguSheet::SetCursor(int gridRow, int col) {
    curRow_ = std::clamp(gridRow, 1, GridRows() - 1);
    curCol_ = std::clamp(col, 1, kEasyLastCol);
}

void EasyTateguSheet::Touch(int gridRow) {
    changedFrom_ = std::min(changedFrom_, gridRow);
    changedTo_ = std::max(changedTo_, gridRow);
}

std::pair<int, int> EasyTateguSheet::TakeChanged() {
    const std::pair<int, int> changed{changedFrom_, changedTo_};
    changedFrom_ = GridRows();
    changedTo_ = 0;
    return changed;
}

void EasyTateguSheet::NewRow(int gridRow) {
    EasyTateguRow& row = At(gridRow);
    row = EasyTateguRow{};
    row.Cells[0] = std::to_string(gridRow);
    for (int g = 0; g < 3; ++g) {
        row.Cells[static_cast<std::size_t>(DiaCol(g))] = "D";
        row.Cells[static_cast<std::size_t>(CountCol(g))] = "本";
    }
    for (int c = kEasyLengthCol; c <= kEasyLastCol; ++c) row.Cells[static_cast<std::size_t>(c)] = "1";
    Touch(gridRow);
}

void EasyTateguSheet::ShowRadio(int col) {
    if (col < kEasyLengthCol || col > kEasyLastCol) return;
    const std::string& text = CellAt(curRow_, col);
    if (text.size() != 1 || text[0] < '0' || text[0] > '3') return;
    const int value = text[0] - '0';
    const int group = col - kEasyLengthCol;
    const int item = group == 0 ? value - 1 : value;
    const int items = group == 0 ? 3 : 2;
    radios_[static_cast<std::size_t>(group)] = item < items ? item : -1;
}

void EasyTateguSheet::Key(EasyTateguKey key, const EasyTateguLists& lists) {
    ShowRadio(curCol_);
    if (key == EasyTateguKey::Enter) Enter(lists);
    if (key == EasyTateguKey::ShiftDelete) ShiftDelete();
}

void EasyTateguSheet::ShiftDelete() {
    const int r = curRow_;
    if (r < 1 || r > count_) return;
    for (int i = r; i <= count_; ++i) {
        EasyTateguRow& to = At(i);
        to = std::move(At(i + 1));
        to.Cells[0] = std::to_string(i);
        Touch(i);
    }
    NewRow(count_);
    curRow_ = count_;
    if (count_ + 1 < GridRows()) {
        At(count_ + 1) = EasyTateguRow{};
        Touch(count_ + 1);
    }
    --count_;
}

// The bar cells of a group show the base times the multiplier; a group multiplied by 0 shows
// no bars.
void EasyTateguSheet::ShowBars(int gridRow, int kind) {
    EasyTateguRow& row = At(gridRow);
    const auto g = static_cast<std::size_t>(kind);
    const EasyTateguBars& b = row.Base[g];
    const int32_t t = row.Times[g];
    row.Cells[static_cast<std::size_t>(DiaCol(kind))] = t == 0 ? "D" : DiaTextOf(b.Dia1, b.Dia2);
    row.Cells[static_cast<std::size_t>(CountCol(kind))] =
        EasyTategu_CountText(Multiplied(b.Count1, t), Multiplied(b.Count2, t));
    Touch(gridRow);
}

// A bar cell edited since it was shown replaces its part of the base: a diameter text the
// base diameters, a count text (the totals under the position) the base counts.
void EasyTateguSheet::TakeBars(int gridRow, int kind) {
    EasyTateguRow& row = At(gridRow);
    const auto g = static_cast<std::size_t>(kind);
    EasyTateguBars& b = row.Base[g];
    int32_t& t = row.Times[g];
    const std::string& diaCell = row.Cells[static_cast<std::size_t>(DiaCol(kind))];
    const std::string& countCell = row.Cells[static_cast<std::size_t>(CountCol(kind))];
    const bool diaEdited = diaCell != (t == 0 ? "D" : DiaTextOf(b.Dia1, b.Dia2));
    const bool countEdited =
        countCell != EasyTategu_CountText(Multiplied(b.Count1, t), Multiplied(b.Count2, t));
    if (diaEdited) {
        const EasyTateguDia d = EasyTategu_DiaParse(diaCell);
        b.Dia1 = d.Dia1;
        b.Dia2 = d.Dia2;
        if (!countEdited && t == 0) t = 1;  // bars typed into a group the position had emptied
    }
    if (!countEdited) return;
    const auto n = EasyTategu_CountParse(countCell, b.Dia1, b.Dia2);
    if (t > 0 && n[0] % t == 0 && n[1] % t == 0) {
        b.Count1 = n[0] / t;
        b.Count2 = n[1] / t;
    } else {
        b.Count1 = n[0];
        b.Count2 = n[1];
        t = 1;
    }
}

void EasyTateguSheet::FillFromWall(const EasyTateguLists& lists) {
    const std::string& wall = CellAt(curRow_, kEasyWallCol);
    if (wall.empty()) return;
    const std::string prefix = wall + "/";
    for (std::size_t i = kEasyDiaItems; i < lists.Kei.size(); ++i) {
        std::string_view line = lists.Kei[i];
        if (!line.starts_with(prefix)) continue;
        line.remove_prefix(prefix.size());
        for (int g = 0; g < 3; ++g) {
            const std::size_t slash = line.find('/');
            At(curRow_).Base[static_cast<std::size_t>(g)] = ParseGroup(line.substr(0, slash));
            line = slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
            ShowBars(curRow_, g);
        }
        return;
    }
}

// A position is one character "1".."9" or "A".."F" (a lower-case letter is taken as its
// capital), since the file keeps one character and the wall calculation reads it as a hex
// digit. Anything else empties the cell and leaves the multipliers in force.
void EasyTateguSheet::ConfirmPosition() {
    std::string& cell = CellAt(curRow_, kEasyPositionCol);
    std::string position(Trim(cell, kBlankOrControl));
    if (position.size() == 1 && position[0] >= 'a' && position[0] <= 'f')
        position[0] = static_cast<char>(position[0] - 'a' + 'A');
    litPanel_ = PanelOf(position);
    cell = litPanel_ ? position : std::string();
    const auto times = EasyTategu_PositionTimes(cell);
    EasyTateguRow& row = At(curRow_);
    for (int g = 0; g < 3; ++g) {
        TakeBars(curRow_, g);
        if (times) row.Times[static_cast<std::size_t>(g)] = (*times)[static_cast<std::size_t>(g)];
        ShowBars(curRow_, g);
    }
}

void EasyTateguSheet::Enter(const EasyTateguLists& lists) {
    const int r = curRow_, c = curCol_;
    std::string& cell = CellAt(r, c);
    if (cell.empty() && r > 1) cell = Cell(r - 1, c);
    Touch(r);
    if (c == kEasyWallCol) FillFromWall(lists);
    if (c == kEasyPositionCol) ConfirmPosition();
    if (const int kind = KindOfCol(c); kind >= 0) {
        TakeBars(r, kind);
        ShowBars(r, kind);
    }
    if (c == kEasyPlacesCol) {
        if (IsBlank(Cell(r, kEasyNameCol))) {
            Messages().Notice(kEasyTateguNameFirstMessage);
            return;
        }
        if (cell.empty()) cell = "1";
    }
    if (c == kEasyLengthCol && cell != "1" && cell != "2" && cell != "3") {
        if (!cell.empty()) Messages().Notice(kEasyTateguLengthMessage);
        cell = "1";
    }
    if (c > kEasyLengthCol && cell != "0" && cell != "1") {
        if (!cell.empty()) Messages().Notice(kEasyTateguDeductMessage);
        cell = "1";
    }

    // The file's reader takes no more rows than kEasyTateguMaxRows, so no more are entered.
    const bool commit = r == count_ + 1 && count_ < static_cast<int>(kEasyTateguMaxRows);
    if (commit && (c == kEasyPlacesCol || c == kEasyLastCol)) {
        count_ = r;
        if (GridRows() < r + 2) rows_.emplace_back();
        NewRow(r + 1);
        curRow_ = r + 1;
        curCol_ = kEasyNameCol;
    } else if (c == kEasyLastCol) {
        curRow_ = std::min(r + 1, GridRows() - 1);
        curCol_ = kEasyNameCol;
    } else {
        curCol_ = c + 1;
    }
}

void EasyTateguSheet::PickName(const std::string& name, const EasyTateguLists& lists) {
    if (!Pickable()) return;
    curCol_ = kEasyNameCol;
    CellAt(curRow_, curCol_) = name;
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickWall(const std::string& wall, const EasyTateguLists& lists) {
    if (!Pickable()) return;
    curCol_ = kEasyWallCol;
    CellAt(curRow_, curCol_) = wall;
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickPlaces(int item, const EasyTateguLists& lists) {
    if (!Pickable() || item < 1 || item > 100) return;  // item 0 is the list's title
    curCol_ = kEasyPlacesCol;
    CellAt(curRow_, curCol_) = std::to_string(item);
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickDia(int item, const EasyTateguLists& lists) {
    const int kind = KindOfCol(curCol_);
    if (!Pickable() || kind < 0 || curCol_ != DiaCol(kind)) return;
    // The reference lines after the diameters are there to be read only.
    if (item < 0 || item >= kEasyDiaItems || static_cast<std::size_t>(item) >= lists.Kei.size()) return;
    CellAt(curRow_, curCol_) = lists.Kei[static_cast<std::size_t>(item)];
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickCount(int item, const EasyTateguLists& lists) {
    const int kind = KindOfCol(curCol_);
    if (!Pickable() || kind < 0 || curCol_ != CountCol(kind) || item < 1 || item > 11) return;
    CellAt(curRow_, curCol_) = "本" + std::to_string(item - 1);
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickPosition(int panel, const EasyTateguLists& lists) {
    if (!Pickable() || panel < 1 || panel > 15) return;
    curCol_ = kEasyPositionCol;
    litPanel_ = panel;
    CellAt(curRow_, curCol_) = kEasyTateguPadCaptions[static_cast<std::size_t>(panel - 1)];
    Key(EasyTateguKey::Enter, lists);
}

void EasyTateguSheet::PickRadio(int group, int item, const EasyTateguLists& lists) {
    if (!Pickable() || group < 0 || group > 3 || item < 0 || item > (group == 0 ? 2 : 1)) return;
    curCol_ = kEasyLengthCol + group;
    radios_[static_cast<std::size_t>(group)] = item;
    Touch(curRow_);
    if (group == 0) {
        CellAt(curRow_, curCol_) = std::to_string(item + 1);
        return;
    }
    CellAt(curRow_, curCol_) = item == 1 ? "1" : "0";
    Key(EasyTateguKey::Enter, lists);
}

std::vector<std::string> EasyTateguSheet::Problems() const {
    std::vector<std::string> lines;
    for (int r = 1; r <= count_; ++r) {
        const auto& c = Row(r).Cells;
        const std::string no = "No" + std::to_string(r);
        if (IsBlank(c[kEasyNameCol])) lines.push_back(no + "の建具名称が空になっています。");
        if (IsBlank(c[kEasyWallCol])) lines.push_back(no + "の壁名称が空になっています。");
        const std::string_view position = Trim(c[kEasyPositionCol], kBlankOrControl);
        if (position.empty() || PanelOf(position.substr(0, 1)) == 0)
            lines.push_back(no + "の建具位置の指定が適当でありません。");
        const std::string_view places = Trim(c[kEasyPlacesCol], kBlankOrControl);
        if (places.empty() || places == "0") lines.push_back(no + "の箇所数がゼロになっています。");
    }
    return lines;
}

// Window ------------------------------------------------------------------------------------

EasyTateguWindow::EasyTateguWindow(std::filesystem::path workDir) : workDir_(std::move(workDir)) {}

int EasyTateguWindow::ItemOfFloor(int floor) { return Building().FloorCount - floor; }
int EasyTateguWindow::FloorOfItem(int item) { return Building().FloorCount - item; }

void EasyTateguWindow::Show() {
    Lists = EasyTategu_Lists(workDir_);
    if (AppState().CurrentFloor == 0) AppState().CurrentFloor = 1;
    floor_ = AppState().CurrentFloor;
    Read();
    Memo.assign(kEasyTateguHelpLines.begin(), kEasyTateguHelpLines.end());
}

void EasyTateguWindow::Read() {
    bool broken = false;
    std::vector<EasyTateguRecord> records;
    try {
        records = EasyTategu_Read(workDir_, floor_, &broken);
    } catch (const FileError& e) {
        ShowFileError(e);
        broken = true;
    }
    broken_ = broken;
    Sheet.Load(records);
}

EasyTateguWindow::SaveResult EasyTateguWindow::Save() {
    if (broken_ && Messages().Confirm(kEasyTateguOverwriteQuestion) != MsgResult::Yes)
        return SaveResult::KeptDamaged;
    try {
        EasyTategu_Write(workDir_, floor_, Sheet.Records());
    } catch (const FileError& e) {
        ShowFileError(e);
        return SaveResult::Failed;
    }
    broken_ = false;
    return SaveResult::Written;
}

bool EasyTateguWindow::ChangeFloor(int item) {
    const int floor = FloorOfItem(item);
    if (floor < 1 || floor > Building().FloorCount || floor == floor_) return false;
    if (Save() == SaveResult::Failed) return false;  // the rows stay on show
    floor_ = floor;
    AppState().CurrentFloor = floor;
    Read();
    return true;
}

void EasyTateguWindow::CopyFloor(int item) {
    const int source = FloorOfItem(item);
    if (source < 1 || source > Building().FloorCount) return;
    if (source == floor_) {
        Messages().Notice(kEasyTateguSameFloorMessage);
        return;
    }
    const auto name = [](int floor) {
        const auto& names = Building().FloorNames;
        return floor >= 0 && static_cast<std::size_t>(floor) < names.size()
                   ? names[static_cast<std::size_t>(floor)]
                   : std::string();
    };
    const std::string question = name(floor_) + "に" + name(source) + "のデータをコピーしていいですか？";
    if (Messages().Ask(question, MsgButtons::OkCancel, MsgResult::Ok) != MsgResult::Ok) return;
    std::vector<EasyTateguRecord> records;
    try {
        records = EasyTategu_Read(workDir_, source);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    Sheet.Load(records);
}

bool EasyTateguWindow::CanClose() {
    Memo = Sheet.Problems();
    return Messages().Ask(kEasyTateguCloseQuestion, MsgButtons::OkCancel, MsgResult::Ok) == MsgResult::Ok;
}

bool EasyTateguWindow::AskPrint() {
    if (Messages().Ask(kEasyTateguPrintQuestion, MsgButtons::YesNo, MsgResult::Yes) != MsgResult::Yes)
        return false;
    Save();
    return Sheet.Count() > 0;
}

std::vector<EasyTateguCells> EasyTateguWindow::PrintRows() const {
    std::vector<EasyTateguCells> rows;
    rows.reserve(static_cast<std::size_t>(Sheet.Count()));
    for (int r = 1; r <= Sheet.Count(); ++r) rows.push_back(Sheet.Row(r).Cells);
    return rows;
}

// Print -------------------------------------------------------------------------------------

int EasyTategu_PageCount(int rows) {
    return rows <= 0 ? 0 : (rows + kEasyRowsPerPage - 1) / kEasyRowsPerPage;
}

void EasyTategu_PrintPage(Canvas& canvas, const std::vector<EasyTateguCells>& rows, int page,
                          std::string_view projectName) {
    constexpr int kLeft = 200;
    const int w = canvas.PageWidth(), h = canvas.PageHeight();
    const int top = h * 25 / 200;
    const int colW = (w - kLeft) / kEasyColumns;
    const int rowH = (h - top) / 32;
    const int bottom = h - rowH;
    canvas.font.size = 8;
    canvas.pen.width = 3;
    canvas.Rectangle(kLeft, top, w - 1, bottom - 1);
    for (int k = 1; k < kEasyColumns; ++k) {
        canvas.MoveTo(kLeft + k * colW, top);
        canvas.LineTo(kLeft + k * colW, bottom - 1);
    }
    for (int k = 1; k <= kEasyRowsPerPage; ++k) {
        canvas.MoveTo(kLeft, top + k * rowH);
        canvas.LineTo(w - 1, top + k * rowH);
    }
    // The texts come after the rules: without a ground, and 5 short of the next rule, a long
    // one in a smaller font.
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(210, top - top / 6, "建具一括入力　");
    canvas.TextOut(210, bottom + top / 75, projectName);
    canvas.TextOut(w / 5 * 4, bottom + top / 75, kEasyTateguTitle);
    const auto cell = [&](int k, int inset, int y, std::string_view text) {
        TextOutWithin(canvas, kLeft + k * colW + inset, y, colW - inset - 5, text);
    };
    for (int k = 0; k < kEasyColumns; ++k)
        cell(k, 10, top + top / 30, kEasyTateguPrintHeaders[static_cast<std::size_t>(k)]);
    const int first = page * kEasyRowsPerPage;
    const int last = std::min(static_cast<int>(rows.size()), first + kEasyRowsPerPage);
    for (int d = first; d < last; ++d) {
        const int y = top + (d % kEasyRowsPerPage + 1) * rowH + top / 60;
        for (int k = 0; k < kEasyColumns; ++k)
            cell(k, 5, y, LeftPad(rows[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)], 8));
    }
}

}  // namespace tesk
