#include "core/results/CalcMemoView.h"

#include <optional>
#include <string_view>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/StockLengths.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

bool Broken(const std::string& name) {
    Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
    return false;
}

// The file's bytes; nullopt when it is missing; throws FileError when it cannot be read.
std::optional<std::string> Bytes(const fs::path& dir, const std::string& name) {
    return ReadIfPresent(dir, name);
}

template <std::size_t N>
bool IsNumberOrEmpty(const FszStr<N>& slot) {
    const std::string_view t = slot.Sjis();
    return t.empty() || ParseReal(t).has_value();
}

template <std::size_t N, std::size_t M>
bool AllNumbers(const std::array<FszStr<N>, M>& slots) {
    for (const FszStr<N>& s : slots)
        if (!IsNumberOrEmpty(s)) return false;
    return true;
}

bool QuantitiesAreNumbers(const MemberQuantities& q) {
    return AllNumbers(q.Concrete) && AllNumbers(q.Formwork) && AllNumbers(q.Earthwork) &&
           AllNumbers(q.Rebar) && AllNumbers(q.Welds) && AllNumbers(q.Below);
}

bool LoadAll(CalcWork& w, const fs::path& workDir) {
    const std::string level1 = Level1FileOf(w.CalcType, w.CalcFloor);
    if (const std::optional<std::string> bytes = Bytes(workDir, level1)) {
        try {
            std::vector<Level1Record> records = ReadCountedRecords<Level1Record>(*bytes);
            w.Level1List.insert(w.Level1List.end(), records.begin(), records.end());
        } catch (const RecordError&) {
            return Broken(level1);
        }
    }
    std::array<std::vector<Level2Record>*, 4> lists{&w.Level2List, &w.Level2ListFB, &w.Level2ListG,
                                                    &w.Level2ListB};
    const std::vector<std::string> prefixes = MemoLevel2Prefixes(w.CalcType);
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        const std::string name = FloorFileName(prefixes[i] + "-Level2_", w.CalcFloor);
        const std::optional<std::string> bytes = Bytes(workDir, name);
        if (!bytes) continue;
        std::vector<Level2Record> records;
        try {
            records = ReadCountedRecords<Level2Record>(*bytes);
        } catch (const RecordError&) {
            return Broken(name);
        }
        for (const Level2Record& r : records)
            if (!QuantitiesAreNumbers(r.Q)) return Broken(name);
        lists[i]->insert(lists[i]->end(), records.begin(), records.end());
    }
    if (w.Level1List.empty()) return true;  // nothing to show: the header is not needed
    const std::optional<std::string> main = Bytes(workDir, kBukkenMainFile);
    if (!main) throw FileError(FileError::Kind::NotFound, workDir / kBukkenMainFile, "missing");
    try {
        RecordReader in(*main);
        w.BukkenMainData.Read(in);
    } catch (const RecordError&) {
        return Broken(kBukkenMainFile);
    }
    return true;
}

bool IsZero(std::string_view t) { return t.empty() || t == "0.00"; }
bool IsZeroWeld(std::string_view t) { return t.empty() || t == "0.0"; }

std::string Asterisks(std::size_t n) { return std::string(n, '*'); }

// Which slot of a record a level-2 column shows.
struct Level2Column {
    enum class Kind { Concrete, Formwork, Earthwork, Below, Rebar, Weld } kind;
    int32_t index;
    std::string header;
};

const FszStr<20>& SlotOf(const MemberQuantities& q, const Level2Column& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.kind) {
        case Level2Column::Kind::Concrete:
            return q.Concrete[i];
        case Level2Column::Kind::Formwork:
            return q.Formwork[i];
        case Level2Column::Kind::Earthwork:
            return q.Earthwork[i];
        case Level2Column::Kind::Below:
            return q.Below[i];
        case Level2Column::Kind::Rebar:
            return q.Rebar[i];
        case Level2Column::Kind::Weld:
            break;
    }
    return q.Welds[i];
}

constexpr std::array<const char*, kEarthItems> kEarthHeaders{
    "捨コン", "捨ｺﾝ型枠長", "地業", "ラップル", "ラップル型枠", "根伐", "盛土", "鋤取", "埋戻", "残土"};

}  // namespace

std::vector<std::string> MemoLevel2Prefixes(int32_t type) {
    if (type == kMemberGirder) return {"FG", "FB", "G", "B"};
    if (type == kMemberSlab) return {"S", "Do"};
    return {std::string(StockFilePrefix(type))};
}

bool LoadLevelFiles(CalcWork& w, const fs::path& workDir) {
    // Up to seven names, most of them absent: one listing answers for all.
    const FolderListingScope listing(workDir);
    bool ok = false;
    try {
        ok = !RefuseUnfinishedRun(workDir) && LoadAll(w, workDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    if (!ok) ClearLevelLists(w);
    return ok;
}

void ClearLevelLists(CalcWork& w) {
    w.Level1List.clear();
    for (auto* l : {&w.Level2List, &w.Level2ListFB, &w.Level2ListG, &w.Level2ListB}) l->clear();
}

bool ScrapShownAtStart(const fs::path& progDir) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(progDir, "IsScrup.tes");
    } catch (const FileError&) {
        return false;
    }
    return bytes && !bytes->empty() && (*bytes)[0] != 0;
}

MemoGrid MemoLevel1Grid(const CalcWork& w) {
    MemoGrid g;
    g.Widths = {100, 180, 40, 510, 95, 65, 45};
    g.Cells.push_back(
        {"レベル１", "", "", "　　　　　　  　　　　計算式", "式結果＊箇所", "     結果", "圧接"});
    for (const Level1Record& r : w.Level1List) {
        if (r.ItemCode == 0) {
            g.Cells.push_back({r.ItemName.Text(), Asterisks(35), Asterisks(15), r.Formula.Text(),
                               Asterisks(36), Asterisks(36), Asterisks(30)});
            continue;
        }
        if (IsZero(r.Value.Sjis()) && IsZeroWeld(r.Weld.Sjis())) continue;
        g.Cells.push_back({r.ItemName.Text(), r.Kind.Text(), r.Dia.Text(), r.Formula.Text(), r.Count.Text(),
                           r.Value.Text(), r.Weld.Text()});
    }
    g.Cells.emplace_back(7);
    return g;
}

MemoGrid MemoLevel2Grid(const CalcWork& w) {
    std::vector<const Level2Record*> records;
    for (const auto* l : {&w.Level2List, &w.Level2ListFB, &w.Level2ListG, &w.Level2ListB})
        for (const Level2Record& r : *l) records.push_back(&r);

    // A kind shows when the sum of its slots over the records, formatted after each addition,
    // is not zero.
    const auto shows = [&records](const Level2Column& c) {
        const bool weld = c.kind == Level2Column::Kind::Weld;
        std::string total = weld ? "0.0" : "0.00";
        for (const Level2Record* r : records) {
            const float sum = QuantityValue(total) + QuantityValue(SlotOf(r->Q, c).Sjis());
            total = weld ? FloatToStrUp1(sum) : DoubleToStrUp2(sum);
        }
        return weld ? !IsZeroWeld(total) : !IsZero(total);
    };
    const BukkenMainRecord& main = w.BukkenMainData;
    std::vector<Level2Column> columns;
    const auto addIfShown = [&](Level2Column c) {
        if (shows(c)) columns.push_back(std::move(c));
    };
    using K = Level2Column::Kind;
    for (int k = 0; k < kTypeSlots; ++k)
        addIfShown({K::Concrete, k, main.ConcreteNames[static_cast<std::size_t>(k)].Text()});
    for (int k = 0; k < kTypeSlots; ++k)
        addIfShown({K::Formwork, k, main.FormworkNames[static_cast<std::size_t>(k)].Text()});
    for (int i = 0; i < kEarthItems; ++i)
        columns.push_back({K::Earthwork, i, kEarthHeaders[static_cast<std::size_t>(i)]});
    for (int i = 0; i < kBelowUserItems; ++i)
        addIfShown({K::Below, i, Defaults().BelowItemNames[static_cast<std::size_t>(i + 4)]});
    for (int r = 0; r < kBarRowSlots; ++r)
        addIfShown({K::Rebar, r, main.DiaNames[static_cast<std::size_t>(r)].Text()});
    for (int k = 0; k < kWeldSlots; ++k)
        addIfShown({K::Weld, k, SjisCut("圧" + main.WeldLabels[static_cast<std::size_t>(k)].Text(), 12)});

    MemoGrid g;
    const std::size_t width = columns.size() + 2;
    g.Widths.assign(width, 64);
    std::vector<std::string> header{"レベル２", "　箇所数"};
    for (const Level2Column& c : columns) header.push_back(c.header);
    g.Cells.push_back(std::move(header));
    for (const Level2Record* r : records) {
        std::vector<std::string> row(width);
        row[0] = r->Name.Text();
        const bool deduction = r->Q.Pieces > 90000;
        if (!deduction) row[1] = std::to_string(r->Q.Pieces);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Level2Column& c = columns[i];
            if (deduction && c.kind != K::Formwork) continue;
            const std::string_view t = SlotOf(r->Q, c).Sjis();
            const bool zero = c.kind == K::Weld ? t == "0.0" : t == "0.00";
            if (!zero) row[i + 2] = SjisToUtf8(t);
        }
        g.Cells.push_back(std::move(row));
    }
    std::vector<std::string> total(width);
    total[0] = "合計";
    for (std::size_t col = 1; col < width; ++col) {
        float sum = 0;
        for (std::size_t row = 1; row < g.Cells.size(); ++row) sum += QuantityValue(g.Cells[row][col]);
        total[col] = col == 1 ? FloatToStr0(sum) : FloatToStrUp2(sum);
    }
    g.Cells.push_back(std::move(total));
    return g;
}

}  // namespace tesk
