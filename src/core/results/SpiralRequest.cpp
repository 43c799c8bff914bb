#include "core/results/SpiralRequest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLength.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRows = kBarRowSlots;

std::size_t At(int32_t v) { return static_cast<std::size_t>(v); }

// The ten fields; a line with fewer repeats its last field for the missing ones.
std::array<std::string, 10> FieldsOf(std::string_view utf8) {
    std::optional<std::vector<std::string>> split = SplitCsvLine(utf8);
    std::vector<std::string> fields;
    if (split) {
        fields = std::move(*split);
    } else {  // an open quote: the commas as they stand
        std::size_t start = 0;
        for (std::size_t i = 0; i <= utf8.size(); ++i)
            if (i == utf8.size() || utf8[i] == ',') {
                fields.emplace_back(utf8.substr(start, i - start));
                start = i + 1;
            }
    }
    std::array<std::string, 10> out;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = k < fields.size() ? fields[k] : fields.back();
    return out;
}

// The joint formula with "*" between a number and a letter, so that 30d is 30 times d.
std::string JointText(std::string_view joint) {
    std::string out;
    for (std::size_t i = 0; i < joint.size(); ++i) {
        const auto c = static_cast<unsigned char>(joint[i]);
        if (i > 0) {
            const auto p = static_cast<unsigned char>(joint[i - 1]);
            if ((std::isalpha(c) && (std::isdigit(p) || p == '.')) || (std::isdigit(c) && std::isalpha(p)))
                out += '*';
        }
        out += static_cast<char>(c);
    }
    return out;
}

// The allowance of a piece; a formula that does not parse is named once per list and gives 0.
class JointAllowance {
  public:
    JointAllowance(int32_t type, std::string_view joint)
        : type_(type), joint_(joint), text_(JointText(joint)) {}
    float Of(double turnLength, int32_t row) {
        f_.SetVariable("L", turnLength);
        f_.SetVariable("l", turnLength);
        f_.SetVariable("d", static_cast<float>(DiameterOfRow(row)) / 1000.0f);
        double v = 0;
        if (EvaluateFormula(f_, text_, v) != FormulaOutcome::Value) {
            if (!named_)
                Messages().Error(std::string(kSpiralJointBadMessage) + MemberTypePartName(type_) + "\r" +
                                 joint_);
            named_ = true;
            return 0;
        }
        return static_cast<float>(v);
    }

  private:
    int32_t type_;
    std::string joint_, text_;
    TFormula f_;
    bool named_ = false;
};

// A weight in whole grams, held to what a division count is reckoned in.
int64_t GramsOf(double kg) { return static_cast<int64_t>(std::min(std::nearbyint(kg * 1000), 0x1p62)); }

std::optional<SpiralRequestRow> RowOf(std::string_view sjis, int32_t members, float limit,
                                      JointAllowance& joint, const std::string& file, std::size_t lineNo) {
    const InputDefaultsState& d = Defaults();
    SpiralRequestRow row;
    row.Fields = FieldsOf(SjisToUtf8(sjis));
    row.Members = members;
    const auto refused = [&] {
        Messages().Error(std::string(kSpiralLineBadMessage) + "\r" + file + "\r" + row.Fields[1] + "\r" +
                         std::to_string(lineNo) + "行目");
        return std::nullopt;
    };
    const std::optional<int32_t> turns = ParseInt32(Trim(row.Fields[4]));
    const std::optional<double> length = ParseReal(Trim(row.Fields[9]));
    for (int32_t r = 1; r <= static_cast<int32_t>(kRows) && row.SpecRow == 0; ++r)
        if (d.MxRangeData.DiaNames[At(r)] == row.Fields[5]) row.SpecRow = r;
    if (!turns || !length || row.SpecRow == 0) return refused();
    row.Turns = *turns;
    row.L = *length;
    const double uw = d.MxRangeData.UnitWeights[At(row.SpecRow)];
    row.Weight = row.Turns * row.L * uw;
    if (!std::isfinite(row.Weight)) return refused();
    int64_t divisions = 1;
    if (limit > 0 && row.Weight > limit) {
        const int64_t a = GramsOf(row.Weight), b = GramsOf(limit);
        if (b > 0) divisions = a / b + (a % b > 0 ? 1 : 0);
    }
    // More pieces than a count holds: no request can be made of the line.
    constexpr int64_t kMostPieces = std::numeric_limits<int32_t>::max();
    const int64_t pieces = divisions > kMostPieces ? kMostPieces + 1 : row.Members * divisions;
    if (pieces > kMostPieces) return refused();
    row.Divisions = static_cast<int32_t>(divisions);
    row.PieceLength = row.Turns * row.L / row.Divisions + joint.Of(row.L, row.SpecRow);
    const double pieceWeight = row.PieceLength * uw;
    // The weights are kept in single precision.
    if (!(std::fabs(pieceWeight * static_cast<double>(pieces)) <= std::numeric_limits<float>::max()))
        return refused();
    row.Pieces = static_cast<int32_t>(pieces);
    row.PieceWeight = static_cast<float>(pieceWeight);
    row.TotalWeight = static_cast<float>(row.Pieces) * row.PieceWeight;
    return row;
}

std::string FloorCell(int32_t floor) {
    const std::string& name = Building().FloorNames[At(floor)];
    return LeftPad(name.substr(0, name.find('/')), 9);
}

float LimitOf(const SpiralShiyoRecord& s, int32_t type) {
    return type == 4 ? s.SpiralGirderLimit : s.SpiralColumnLimit;
}
const std::string& JointOf(const SpiralShiyoRecord& s, int32_t type) {
    return type == 4 ? s.SpiralGirderJoint : s.SpiralColumnJoint;
}

}  // namespace

std::string SpiralFileName(int32_t type, int32_t floor) {
    return FloorFileName(type == 2 ? "BColumnSpiral" : type == 3 ? "ColumnSpiral" : "GirderSpiral", floor);
}

std::optional<SpiralFloor> ReadSpiralFloor(int32_t type, int32_t floor, float limit, std::string_view joint,
                                           const fs::path& workDir) {
    const std::string file = SpiralFileName(type, floor);
    const std::optional<std::string> bytes = ReadResultFile(workDir, file);
    if (!bytes) return std::nullopt;
    SpiralFloor out;
    std::vector<std::string_view> lines = SplitTextLines(*bytes);
    JointAllowance allowance(type, joint);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int32_t members = 1;
        for (std::size_t k = i + 1; k < lines.size(); ++k)
            if (lines[k] == lines[i]) {
                lines[k] = {};
                ++members;
            }
        if (out.Cover.empty()) out.Cover = SjisToUtf8(lines[i].substr(0, lines[i].find(',')));
        if (auto row = RowOf(lines[i], members, limit, allowance, file, i + 1))
            out.Rows.push_back(std::move(*row));
    }
    return out;
}

bool BuildSpiralRequest(const TCalcMenu& menu, SpiralWeightTable& weights, const fs::path& workDir,
                        const fs::path& progDir) {
    weights = SpiralWeightTable{};
    const int32_t floors = std::clamp(menu.FloorCount, 0, 100);
    const std::string project = Building().ProjectHeader.Name;
    const SpiralShiyoRecord settings = ReadSpiralShiyo(workDir, progDir);  // a damaged file is named once
    for (int32_t type = 2; type <= 4; ++type) {
        const float limit = LimitOf(settings, type);
        std::vector<std::optional<SpiralFloor>> lists(At(floors) + 1);
        std::array<double, kRows + 1> totals{};
        for (int32_t f = 1; f <= floors; ++f) {
            lists[At(f)] = ReadSpiralFloor(type, f, limit, JointOf(settings, type), workDir);
            if (!lists[At(f)] && type != 2) {
                Messages().Error(type == 3 ? kNoColumnSpiralMessage : kNoGirderSpiralMessage);
                weights = SpiralWeightTable{};
                return false;
            }
            if (!lists[At(f)]) continue;
            for (const SpiralRequestRow& r : lists[At(f)]->Rows) {
                const double kg = static_cast<double>(r.Pieces) * r.PieceWeight;
                totals[At(r.SpecRow)] += kg;
                weights.Kg[At(type - 2)][At(f)][At(r.SpecRow)] += static_cast<float>(kg);
            }
        }
        std::string csv;
        for (int32_t f = 1; f <= floors; ++f) {
            if (!lists[At(f)]) continue;
            for (std::size_t k = 0; k < lists[At(f)]->Rows.size(); ++k) {
                const SpiralRequestRow& r = lists[At(f)]->Rows[k];
                if (csv.empty()) {
                    const bool girder = type == 4;
                    csv +=
                        girder ? "スパイラルスターラップ納入依頼書\r\n" : "スパイラルフープ納入依頼書,\r\n";
                    csv += " 工事名　　" + CsvField(project) + ",,,,,,,,単位重量" + FloatToStrUp2(limit) +
                           "Kg以下,,かぶり；" + CsvField(lists[At(f)]->Cover) + " mm,\r\n";
                    std::string names = ",", sums = "合計重量,";
                    for (std::size_t row = 1; row <= kRows; ++row) {
                        if (totals[row] == 0) continue;
                        names += CsvField(Defaults().MxRangeData.DiaNames[row]) + ",";
                        sums += DoubleToStrUp2(totals[row]) + ",";
                    }
                    csv += names + "\r\n" + sums + "\r\n";
                    csv += std::string("階数,番付,") + (girder ? "有効スパン" : "有効高") +
                           ",ピッチ,所要段数,分割," + (girder ? "梁本数" : "柱本数") + ",鉄筋径," +
                           (girder ? "梁断面寸法" : "柱断面寸法") + "," +
                           (girder ? "STR実長寸法" : "フープ実長寸法") + ",長さ,個数,単位重量,総重量\r\n";
                }
                const std::array<std::string, 14> cells{k == 0 ? FloorCell(f) : std::string(),
                                                        r.Fields[1],
                                                        LeftPad(r.Fields[2], 9),
                                                        LeftPad(r.Fields[3], 9),
                                                        LeftPad(r.Fields[4], 9),
                                                        std::to_string(r.Divisions),
                                                        LeftPad(std::to_string(r.Members), 9),
                                                        r.Fields[5],
                                                        r.Fields[7],
                                                        r.Fields[8],
                                                        FloatToStrUp2(static_cast<float>(r.PieceLength)),
                                                        FloatToStrUp2(static_cast<float>(r.Pieces)),
                                                        FloatToStrUp2(r.PieceWeight),
                                                        FloatToStrUp2(r.TotalWeight)};
                std::string line;
                for (const std::string& c : cells)
                    line += (line.empty() && &c == &cells[0] ? "" : ",") + CsvField(c);
                csv += line + "\r\n";
            }
        }
        if (!WriteCsvFile(workDir, project + MemberTypePartName(type) + "スパイラル.csv", csv)) return false;
    }
    return true;
}

namespace {

// One printed page of the request: its rows by line, 16 cells each.
struct SpiralPage {
    bool totals = false;  // the first page: the totals block
    std::string cover;
    std::vector<std::pair<int32_t, std::array<std::string, 16>>> rows;
};

struct SpiralPrint {
    int32_t kind = 3;
    float limit = 0;
    std::array<double, kRows + 1> totals{};
    std::vector<SpiralPage> pages;
};

void DrawSpiralPage(Canvas& c, const SpiralPrint& p, const SpiralPage& page) {
    c.font.name = "ＭＳ Ｐ明朝";
    c.pen.style = PenStyle::Solid;
    const MemoPageFrame f = MakeMemoPageFrame(c);
    const int32_t cw = (f.W - f.X0) / 16, rh = (f.H - f.Y0) / 31;
    const int32_t yb = c.PageHeight() - rh - 100, ty = f.Y0 + f.Y0 / 20;
    auto line = [&c](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    DrawMemoSheetOutline(c, f, yb);
    c.pen.width = 2;
    for (int32_t n = 1; n <= 15; ++n)
        if (n != 9 && n != 11) line(f.X0 + n * cw, f.Y0 + rh, f.X0 + n * cw, yb - 1);
    if (page.totals) {
        c.brush.style = BrushStyle::Clear;
        c.Rectangle(f.X0 + 5, f.Y0 + rh + 5, f.W - 5, f.Y0 + 3 * rh + 5);
    }
    for (int32_t n = 1; n <= 29; ++n) line(f.X0, f.Y0 + n * rh, f.W, f.Y0 + n * rh);
    const bool hoops = p.kind == 3;
    c.font.size = 12;
    c.TextOut(f.X0 + 6 * cw, f.Y0 - f.Y0 / 3,
              hoops ? "スパイラルフープ納入依頼書" : "スパイラルスターラップ納入依頼書");
    MemoPrintSettings& settings = MemoPrint();
    DrawMemoDateLine(c, f, settings);
    DrawMemoPageNumber(c, f, yb, settings);
    line(f.W / 7 * 6, yb + rh - f.Y0 / 120, f.W, yb + rh - f.Y0 / 120);
    c.font.size = 10;
    c.TextOut(f.X0, ty, " 工事名　　" + Building().ProjectHeader.Name);
    c.TextOut(f.X0 + 10 * cw, ty, "単位重量；" + FloatToStrUp2(p.limit) + " Kg以下");
    c.TextOut(f.X0 + 13 * cw, ty, page.cover);
    if (page.totals) {
        int32_t k = 0;
        for (std::size_t r = 1; r <= kRows; ++r) {
            if (p.totals[r] == 0) continue;
            ++k;
            c.TextOut(f.X0 + k * cw, ty + rh, Defaults().MxRangeData.DiaNames[r]);
            c.TextOut(f.X0 + k * cw, ty + 2 * rh, DoubleToStrUp2(p.totals[r]));
        }
        c.TextOut(f.X0, ty + 2 * rh, "合計重量");
    }
    const std::array<const char*, 16> heads{"階数",
                                            "番付",
                                            hoops ? "有効高" : "有効スパン",
                                            "ピッチ",
                                            "所要段数",
                                            "分割",
                                            hoops ? "柱本数" : "梁本数",
                                            "鉄筋径",
                                            hoops ? "柱断面寸法" : "梁断面寸法",
                                            "",
                                            hoops ? "フープ実長寸法" : "STR実長寸法",
                                            "",
                                            "長さ",
                                            "個数",
                                            "単位重量",
                                            "総重量"};
    const int32_t x = f.Unit / 60 + f.X0;
    for (int32_t i = 0; i < 16; ++i)
        if (*heads[At(i)] != 0) c.TextOut(x + i * cw, ty + (page.totals ? 3 : 1) * rh, heads[At(i)]);
    for (const auto& [g, cells] : page.rows)
        for (int32_t i = 0; i < 16; ++i)
            if (!cells[At(i)].empty()) c.TextOut(x + i * cw, ty + g * rh, cells[At(i)]);
}

std::string CoverText(int32_t kind, const std::string& base, const std::string& column,
                      const std::string& floor) {
    if (kind != 3) return "かぶり；" + floor + "mm";
    if (!base.empty()) return "かぶり；" + base + "mm;" + column + "mm";
    return "かぶり；" + column + "mm";
}

}  // namespace

std::optional<std::vector<StockSheet>> SpiralRequestSheets(const TCalcMenu& menu, int32_t floor, int32_t kind,
                                                           bool byFloor, const fs::path& workDir,
                                                           const fs::path& progDir) {
    auto p = std::make_shared<SpiralPrint>();
    p->kind = kind == 3 ? 3 : 4;
    const SpiralShiyoRecord settings = ReadSpiralShiyo(workDir, progDir);
    const int32_t type0 = p->kind == 3 ? 2 : 4;
    p->limit = LimitOf(settings, type0 == 2 ? 3 : 4);
    const int32_t last = std::clamp(menu.FloorCount, 0, 100);
    const int32_t first = byFloor ? std::clamp(floor, 1, last + 1) : 1;
    const int32_t end = byFloor ? std::min(first, last) : last;
    std::vector<std::pair<int32_t, std::vector<std::optional<SpiralFloor>>>> types;
    for (int32_t type = type0; type <= 4 && (p->kind == 3 ? type <= 3 : true); ++type) {
        std::vector<std::optional<SpiralFloor>> lists(At(last) + 1);
        for (int32_t f = first; f <= end; ++f) {
            lists[At(f)] = ReadSpiralFloor(type, f, p->limit, JointOf(settings, type), workDir);
            if (!lists[At(f)] && type != 2) {
                Messages().Error(type == 3 ? kColumnSpiralNotMadeMessage : kGirderSpiralNotMadeMessage);
                return std::nullopt;
            }
            if (lists[At(f)])
                for (const SpiralRequestRow& r : lists[At(f)]->Rows)
                    p->totals[At(r.SpecRow)] += static_cast<double>(r.Pieces) * r.PieceWeight;
        }
        types.emplace_back(type, std::move(lists));
    }
    std::string baseCover, columnCover;
    int32_t g = 0;
    for (const auto& [type, lists] : types)
        for (int32_t f = first; f <= end; ++f) {
            if (!lists[At(f)]) continue;
            const SpiralFloor& list = *lists[At(f)];
            if (!list.Cover.empty()) (type == 2 ? baseCover : columnCover) = list.Cover;
            bool pending = true;
            for (const SpiralRequestRow& r : list.Rows) {
                if (g == 0) {
                    SpiralPage& page = p->pages.emplace_back();
                    page.totals = p->pages.size() == 1;
                    page.cover = CoverText(p->kind, baseCover, columnCover, list.Cover);
                    g = page.totals ? 4 : 2;
                }
                std::array<std::string, 16> cells;
                if (pending) cells[0] = FloorCell(f);
                pending = false;
                cells[1] = (type == 2 ? "*" : "") + r.Fields[1];
                for (std::size_t k = 2; k <= 4; ++k) cells[k] = LeftPad(r.Fields[k], 9);
                cells[5] = LeftPad(std::to_string(r.Divisions), 9);
                cells[6] = LeftPad(std::to_string(r.Members), 9);
                cells[7] = r.Fields[5];
                cells[8] = r.Fields[7];
                cells[10] = r.Fields[8];
                cells[12] = LeftPad(FloatToStrUp2(static_cast<float>(r.PieceLength)), 9);
                cells[13] = LeftPad(FloatToStrUp2(static_cast<float>(r.Pieces)), 9);
                cells[14] = LeftPad(FloatToStrUp2(r.PieceWeight), 9);
                cells[15] = LeftPad(FloatToStrUp2(r.TotalWeight), 9);
                p->pages.back().rows.emplace_back(g, std::move(cells));
                if (++g == 30) g = 0;
            }
        }
    std::vector<StockSheet> sheets;
    for (std::size_t k = 0; k < p->pages.size(); ++k)
        sheets.push_back([p, k](Canvas& c) { DrawSpiralPage(c, *p, p->pages[k]); });
    return sheets;
}

}  // namespace tesk
