#include "core/composite/ComplexList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexSpecPanel.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/MemberLookup.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t Slot(ComplexPopup p) { return static_cast<std::size_t>(p); }

void EnablePopups(ComplexWindowState& s, std::initializer_list<ComplexPopup> entries, bool on) {
    for (ComplexPopup p : entries) s.PopupEnabled[Slot(p)] = on;
}

constexpr std::initializer_list<ComplexPopup> kAllPlanPopups = {
    ComplexPopup::MemberNames, ComplexPopup::HeightLabels, ComplexPopup::SameLine,  ComplexPopup::Group,
    ComplexPopup::Ungroup,     ComplexPopup::SectionFloor, ComplexPopup::SectionAll};

int Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

bool ValidFloor(int floor) { return floor >= 1 && floor <= Floors(); }

// The object `index` of the floor, or none for an index no object has.
const ComplexObjectRecord* ObjectAt(const ComplexStore& store, int floor, int32_t index) {
    if (!ValidFloor(floor)) return nullptr;
    const auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return nullptr;
    return &objects[static_cast<std::size_t>(index)];
}

std::string ObjectSpanLabel(const ComplexStore& store, int floor, int32_t index) {
    const ComplexObjectRecord* o = ObjectAt(store, floor, index);
    if (o == nullptr) return {};
    return SpanPositionLabel(store.SpanLists[static_cast<std::size_t>(floor)], o->Place.PointOrLine,
                             o->Place.FirstSpan);
}

std::string FaceText(int32_t code) {
    static constexpr std::array<const char*, 6> kFaces = {"", "上端", "下端", "側面", "上+側", "下+側"};
    return code >= 1 && code <= 5 ? kFaces[static_cast<std::size_t>(code)] : "";
}

std::string PositionText(float position) {
    if (position == 11111.0f) return "左付き";
    if (position == 22222.0f) return "右付き";
    if (position == 55555.0f) return "全域";
    return FloatToStr3(position);
}

std::string OpeningPositionText(int32_t code) {
    const int32_t p = code % 100;
    if (p >= 10 && p <= 15) return std::string(1, static_cast<char>('A' + (p - 10)));
    return std::to_string(p);
}

std::string CentreText(float v) {
    std::string t = FloatToStr3(v);
    return t == "9999.000" ? "*" : t;
}

std::string SlitPositionText(int32_t code) {
    static constexpr std::array<const char*, 12> kSuffix = {"V左",   "H下",   "V右", "H上", "V左Fx", "H下Fx",
                                                            "V右Fx", "H上Fx", "V左", "H下", "V右",   "H上"};
    if (code < 0 || code >= 12) return {};
    return std::to_string(code) + kSuffix[static_cast<std::size_t>(code)];
}

TableRow ThickeningRow(const ComplexStore& store, int floor, const MashiconRecord& m) {
    const int32_t face = m.ThickeningType;
    return {"",
            ObjectSpanLabel(store, floor, m.ObjectIndex),
            m.Name.text,
            FaceText(face),
            face == 1 || face == 2 || face == 4 || face == 5 ? FloatToStr0(m.AddDepth) : "",
            face >= 3 && face <= 5 ? FloatToStr0(m.AddWidth) : "",
            PositionText(m.EndMarker),
            m.LengthText.text};
}

TableRow OpeningRow(const ComplexStore& store, int floor, const FixRecord& f) {
    return {"",
            ObjectSpanLabel(store, floor, f.WallObject),
            f.Name.Text(),
            OpeningPositionText(f.Position),
            CentreText(f.CompositeA),
            CentreText(f.CompositeB),
            FloatToStr3(f.X),
            FloatToStr3(f.Y)};
}

TableRow SlitRow(const ComplexStore& store, int floor, const SlitRecord& r) {
    return {"",
            SpanPositionLabel(store.SpanLists[static_cast<std::size_t>(floor)], r.Line, r.FirstSpan),
            r.WallName.Text(),
            SlitPositionText(r.Position),
            r.LengthText.Text(),
            r.TypeName.Text(),
            "ﾊﾟﾀﾝ" + std::to_string(r.Pattern + 1),
            ""};
}

// Rows 1.. of the records of `list` that pass the scope, with the row map.
template <class R, class Member, class Row>
std::size_t FillRows(ComplexWindowState& s, const std::vector<R>& list, Member member, Row row) {
    const std::size_t rows = list.size() >= kTableFirstRows ? list.size() + 1 : s.TableCells.size();
    s.TableCells.resize(std::max<std::size_t>(rows, kTableFirstRows));
    for (std::size_t r = 1; r < s.TableCells.size(); ++r)
        for (std::string& cell : s.TableCells[r]) cell.clear();
    s.TableRowMap.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (s.TableScope == 2 && member(list[i]) != s.RepresentativeBeam) continue;
        TableRow cells = row(list[i]);
        cells[0] = std::to_string(s.TableRowMap.size() + 1);
        s.TableRowMap.push_back(static_cast<int32_t>(i));
        s.TableCells[s.TableRowMap.size()] = cells;
    }
    return list.size();
}

}  // namespace

void ShowModePanels(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    ComplexStore& store = w.Store();
    const int floor = AppState().CurrentFloor;
    if (ValidFloor(floor))
        for (ComplexObjectRecord& o : store.ObjectLists[static_cast<std::size_t>(floor)]) {
            o.Place.Colour = 0;
            o.Tail.GroupMark = 0;
        }
    s.RadioGroup1Items.clear();
    s.FreeOpeningEntryShown = false;
    HideRangePanel(w);
    EnablePopups(s, kAllPlanPopups, true);
    s.SidePanel = ComplexSidePanel::None;
    s.SidePanelShown = true;
    s.SidePageShown = ComplexSidePageShown::None;
    s.SideTabsShown = false;
    s.Panel11Shown = true;
    s.Panel26Shown = false;
    FitPlanToArea(w);
    // Every mode but the point moves starts on its list page, under its tabs; the check page
    // chosen in 梁増打 is no page of the others, which would then show none.
    if (s.ComplexMode == kModeThickening || s.ComplexMode == kModeOpenings || s.ComplexMode == kModeSlits ||
        s.ComplexMode == kModeAuxiliary || s.ComplexMode == kModeFormwork) {
        s.SideTabsShown = true;
        s.SidePageShown = ComplexSidePageShown::List;
        s.PressedSideTab = ComplexSideTab::General;
        if (s.ComplexMode != kModeThickening) s.SidePage = 0;
    }
    switch (s.ComplexMode) {
        case kModeThickening:
            s.Panel11Caption = "概要";
            s.Panel26Caption = "仕様確認";
            s.Panel26Shown = true;
            s.SidePanel = ComplexSidePanel::Thickening;
            // SL - and W = open on the form's "0".
            s.ThicknessText1 = "0";
            s.ThicknessText2 = "0";
            ShowSidePage(w);
            EnablePopups(s, {ComplexPopup::SectionFloor, ComplexPopup::SectionAll}, false);
            break;
        case kModeOpenings:
            s.RadioGroup1Items = {"個別壁入力", "通り壁入力"};
            s.RadioGroup1Index = 0;
            s.Panel28Caption = "建具リスト（W*H）　☆＝異形";
            s.CheckBox9Caption = "任意開口の作成と設定";
            s.CheckBox9Checked = false;
            s.CheckBox2Checked = true;
            s.Panel11Caption = "建具リスト";
            s.SidePanel = ComplexSidePanel::Openings;
            EnablePopups(s, {ComplexPopup::SectionFloor, ComplexPopup::SectionAll}, false);
            break;
        case kModeSlits:
            s.RadioGroup1Items = {"階毎入力", "全階入力"};
            s.RadioGroup1Index = 0;
            s.Panel11Caption = "パタン";
            s.SidePanel = ComplexSidePanel::Slits;
            s.Panel47Caption.clear();
            ShowSidePage(w);
            EnablePopups(s, kAllPlanPopups, false);
            break;
        case kModeAuxiliary:
            s.SidePanel = ComplexSidePanel::Openings;
            s.CheckBox9Caption = "自由角度で持ち出す";
            s.CheckBox9Checked = false;
            ShowSidePage(w);
            break;
        case kModeFormwork:
            s.SidePanel = ComplexSidePanel::Openings;
            s.CheckBox9Caption = "フレーム用補助線を引く";
            s.CheckBox9Checked = false;
            s.RegionNameText.clear();
            // The ceiling at the storey height to begin with, the floor finish at the slab.
            s.CeilingText =
                FloatToStr3(SectionSourceOf(w.Store(), Building().FloorCount, AppState().CurrentFloor, -1,
                                            Building().ProjectHeader.FloorHeights)
                                .Height(AppState().CurrentFloor));
            s.FinishText = "0";
            s.RegionKindItems = {kSameAsListKind};
            for (std::size_t k = 0; k < 5; ++k)
                s.RegionKindItems.push_back(std::to_string(k + 1) + "." +
                                            Defaults().MxRangeData.KataNames[k]);
            s.RegionKindIndex = 0;
            s.Panel55Caption.clear();
            s.Panel11Caption = "指定部位";
            s.Panel26Caption = "計算条件";
            s.Panel26Shown = true;
            break;
        case kModePointMove:
            s.SidePanel = ComplexSidePanel::PointMove;
            break;
        default:
            break;
    }
}

void ToggleModeButtons(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.SectionCheckMarks = {};
    HideSectionView(w);
    if (!s.ModeButtonsLocked) {
        s.AuxButtonEnabled = s.FormworkButtonEnabled = false;
        s.ModeButtonsLocked = true;
    } else {
        s.ModeButtonsLocked = false;
    }
}

void ResetSelection(ComplexWindowState& s) {
    s.ComplexMode = kModeIdle;
    s.PlanHighlightOn = s.SectionHighlightOn = s.SectionHighlightThick = false;
    s.HoveredObject = s.RepresentativeBeam = s.HoveredSectionPart = kNoObject;
}

void HideSidePanel(ComplexWindowState& s) { s.SidePanelShown = false; }

void ClearAllMarks(ComplexStore& store) {
    for (int f = 1; f <= Floors(); ++f) {
        const auto fl = static_cast<std::size_t>(f);
        for (ComplexObjectRecord& o : store.ObjectLists[fl]) o.First = o.Place.Colour = 0;
        for (ComplexGridPointRecord& p : store.GridPointLists[fl]) p.State = 0;
    }
}

void FillModeTable(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const ComplexStore& store = w.Store();
    s.TableHint.clear();
    s.SpecChangeShown = false;
    s.TableScope = s.ScopeIndex + 1;
    const int floor = AppState().CurrentFloor;
    const int mode = s.ComplexMode;
    const bool filled = (mode == kModeThickening || mode == kModeOpenings) ? ValidFloor(floor)
                        : mode == kModeSlits                               ? ValidFloor(s.SectionFloor)
                                                                           : false;
    if (filled) {
        const int tableFloor = mode == kModeSlits ? s.SectionFloor : floor;
        const auto fl = static_cast<std::size_t>(tableFloor);
        std::size_t count = 0;
        if (mode == kModeThickening) {
            s.TableHint = "表内のデータ･･･SL差,側面厚,長さは変更可能";
            s.SpecChangeShown = true;
            s.SpecChangeCaption = s.SpecChangeActive ? "変更終了" : kSpecChangeCaption;
            s.TableTitle = "梁打増し";
            s.ScopeItem1 = "この梁のﾃﾞｰﾀのみ表示";
            s.DeleteCaption = "この梁のみﾃﾞｰﾀ抹消";
            s.TableCells[0] = {" No", "梁位置", "梁名", "面", "SL差mm", "側面厚mm", "位置", "長さm"};
            count = FillRows(
                s, store.MashiconList, [](const MashiconRecord& m) { return m.ObjectIndex; },
                [&](const MashiconRecord& m) { return ThickeningRow(store, tableFloor, m); });
        } else if (mode == kModeOpenings) {
            s.TableTitle = "壁開口";
            s.ScopeItem1 = "この壁のﾃﾞｰﾀのみ表示";
            s.DeleteCaption = "この壁のみﾃﾞｰﾀ抹消";
            s.TableCells[0] = {" No", "W位置", "建具名", "位置", "中心x", "中心y", "hcenx", "hceny"};
            count = FillRows(
                s, store.FixLists[fl], [](const FixRecord& f) { return f.WallObject; },
                [&](const FixRecord& f) { return OpeningRow(store, tableFloor, f); });
        } else {
            s.TableHint = "表内のデータ･･･位置,ｽﾘｯﾄ長は変更可能";
            s.TableTitle = "構造スリット";
            s.ScopeItem1 = "この壁のﾃﾞｰﾀのみ表示";
            s.DeleteCaption = "この壁のみﾃﾞｰﾀ抹消";
            const std::string head0 =
                s.TableScope == 2 ? std::to_string(s.RepresentativeBeam) : s.TableCells[0][0];
            s.TableCells[0] = {head0, "W位置", "壁名", "位置", "ｽﾘｯﾄ長", "ﾀｲﾌﾟ", "仕様", ""};
            count = FillRows(
                s, store.SlitLists[fl], [](const SlitRecord& r) { return r.WallObject; },
                [&](const SlitRecord& r) { return SlitRow(store, tableFloor, r); });
        }
        s.TableFloor = Building().FloorNames[fl];
        s.TableCount = "登録数 " + std::to_string(count);
        s.TableMemo.clear();
        if (mode == kModeSlits)
            s.TableMemo = {"スリットの位置とスリット長は変更できます。",
                           " 位置の入力は、０から７の数値で行います。",
                           " ０：壁の左端  ４：開口部の左端",
                           " １：壁の下端  ５：開口部の下端",
                           " ２：壁の右端  ６：開口部の右端",
                           " ３：壁の上端  ７：開口部の上端",
                           " * 立面図の緑のライン表示は変更されません。マウスクリックで一度抹消してから",
                           "   再設定してください"};
    }
    w.Host().RepaintPlan();
}

std::string CrossingLineName(const std::vector<ComplexSpanRecord>& spans, int32_t line, int32_t node) {
    const auto norm = [](int32_t n) { return n < 0 ? n + 10000 : n; };
    for (const ComplexSpanRecord& sp : spans) {
        if (sp.LineIndex == line || sp.LineName.Empty()) continue;
        if (norm(sp.StartPoint) == norm(node) || norm(sp.EndPoint) == norm(node)) return sp.LineName.Text();
    }
    return {};
}

std::string SpanPositionLabel(const std::vector<ComplexSpanRecord>& spans, int32_t line, int32_t span) {
    const auto onLine = [&](std::ptrdiff_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < spans.size() &&
               spans[static_cast<std::size_t>(i)].LineIndex == line;
    };
    const auto first =
        std::ranges::find_if(spans, [&](const ComplexSpanRecord& sp) { return sp.LineIndex == line; });
    std::string name;
    std::ptrdiff_t start = 0;
    if (first != spans.end()) {
        start = first - spans.begin();
        name = first->LineName.Empty() ? "**" : first->LineName.Text();
    }
    const std::ptrdiff_t at = start + span;
    std::string startName, endName;
    for (std::ptrdiff_t i = at; onLine(i) && startName.empty(); --i)
        startName = CrossingLineName(spans, line, spans[static_cast<std::size_t>(i)].StartPoint);
    for (std::ptrdiff_t i = at; onLine(i) && endName.empty(); ++i)
        endName = CrossingLineName(spans, line, spans[static_cast<std::size_t>(i)].EndPoint);
    if (startName.empty()) startName = kNoSpanLabel;
    if (endName.empty()) endName = kNoSpanLabel;
    return name + "[" + startName + "-" + endName + "]";
}

namespace {

// A size text, "W" or "H" for the wall's own size (stored above 8000); a text that is no
// number is shown as stored.
std::string SizeText(const std::string& text, const char* placeholder) {
    const auto v = ParseReal(text);
    return v && (*v > 8000 || *v < -8000) ? placeholder : text;
}

std::string SlitLengthText(const SlitRecord& r) {
    const std::string t = r.LengthText.Text();
    if (t == "W") return "壁幅";
    if (t == "H") return "壁高";
    const auto v = ParseReal(t);
    return v ? FloatToStrUp2(static_cast<float>(*v)) + "m" : t;
}

bool SlitListed(const SlitRecord& r) {
    const auto v = ParseReal(r.LengthText.Text());
    return !v || *v > 0.01 || *v < -0.01;
}

}  // namespace

void FillFixtureList(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.FixtureItems.clear();
    for (const FixSizeRecord& f : w.Store().FixSizeList) {
        const std::string width = SizeText(f.Sizes[0].Text(), "W");
        const std::string height = SizeText(f.Sizes[1].Text(), "H");
        std::string line = " " + f.TypeName.Text();
        line += f.ShapeKind == 15 ? " ( R=" + width + ") " : " (" + width + "x" + height + ") ";
        if (f.Shape.Text() != "1") line += "☆";
        if (f.ShapeKind == 14) line += "ｱｰﾁ";
        if (f.ShapeKind == 15) line += "円";
        if (f.ShapeKind == 16) line += "三角";
        s.FixtureItems.push_back(line);
    }
    s.FixtureIndex = s.FixtureItems.empty() ? -1 : 0;
    s.OpeningGhost = 1;
}

void FillSlitList(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.SlitItems.clear();
    const int floor = AppState().CurrentFloor;
    if (!ValidFloor(floor)) return;
    const auto fl = static_cast<std::size_t>(floor);
    for (const SlitRecord& r : w.Store().SlitLists[fl]) {
        if (!SlitListed(r)) continue;
        s.SlitItems.push_back(SpanPositionLabel(w.Store().SpanLists[fl], r.Line, r.FirstSpan) + " " +
                              r.WallName.Text() + (r.Position % 2 != 0 ? " 横" : " 縦") + " " +
                              SlitLengthText(r) + " " + SjisCut(r.TypeName.Text(), 4) + " P" +
                              std::to_string(r.Pattern + 1));
    }
}

std::vector<std::string> ModeHelpText(int32_t mode) {
    if (mode == kModeThickening)
        return {"★　梁打増モード　★",
                "",
                "１＞平面伏図で対象梁Click",
                "",
                "２＞断面左図で打増面の設定",
                "＊打増面のラインが赤くなったら",
                "　クリックし、厚の設定（ｍｍ）",
                "　上下はＳＬ差、左右は実際の厚さ",
                "",
                "３＞断面右図で打増長の設定",
                "",
                "★打増終了は［ＯＫ］をClick"};
    std::vector<std::string> steps;
    if (mode == kModeOpenings)
        steps = {"★　開口部設定モード　★",
                 "１＞平面伏図で対象壁Click",
                 "２＞右建具リストで建具選択",
                 "３＞任意建具を作成したい場合は",
                 "４＞任意建具の作成と設定にCheck",
                 "５＞下の断面壁上で設置場所を選択",
                 "６＞最適の位置でClickで決定",
                 "７＞正確な位置決めは右ボタンClick",
                 "８＞位置移動・削除は対象建具をClick",
                 "★［Shift]+Clickで壁ｸﾞﾙｰﾌﾟ化",
                 "★［Alt]+Clickで開口ｸﾞﾙｰﾌﾟ化",
                 "★伏図で右ボタンをClickすれば、、、",
                 "★削除・コピー等ができます"};
    else if (mode == kModeSlits)
        steps = {"★　スリット設定モード　★",           "１＞平面伏図で対象壁Click",
                 "２＞下断面壁で水平・垂直を選択",     "３＞方向選択は壁の辺でClick",
                 "４＞マウスを動かして設置位置調整",   "５＞決定したらマウスClick",
                 "６＞正確な位置決めは右ボタンClick",  "７＞マウスを動かして設置位置調整",
                 "★［Shift]+Clickで壁ｸﾞﾙｰﾌﾟ化",        "★［Alt]+Clickでｽﾘｯﾄｸﾞﾙｰﾌﾟ化",
                 "★伏図で右ボタンをClickすれば、、、", "★削除・コピー等ができます"};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) lines.emplace_back();
        lines.push_back(steps[i]);
    }
    return lines;
}

void FillTargetMemberList(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const ComplexStore& store = w.Store();
    s.FixtureItems.clear();
    s.Panel26Shown = false;
    s.Panel11Shown = true;
    const int floor = AppState().CurrentFloor;
    if (s.AuxTargetKind == 2 || s.AuxTargetKind == 5) {
        s.SidePageShown = ComplexSidePageShown::List;
        s.PressedSideTab = ComplexSideTab::General;
    }
    if (s.AuxTargetKind == 2) {
        s.Panel11Caption = "梁リスト";
        s.Panel28Caption = "梁名称と厚リスト";
        if (ValidFloor(floor))
            for (const GirderLstRecord& g : store.GirderLists[static_cast<std::size_t>(floor)])
                s.FixtureItems.push_back(" " + g.Name.text +
                                         " (B = " + FloatToStr0(g.Sections[2].Width * 1000) + ") ");
    } else if (s.AuxTargetKind == 5) {
        s.Panel11Caption = "壁リスト";
        s.Panel28Caption = "壁名称と厚リスト";
        for (const WallLstRecord& r : store.WallList) {
            const auto mm = [](float t) { return FloatToStr0(t * 1000); };
            std::string line = " " + r.Name.text;
            if (std::fabs(r.TopThickness - r.BottomThickness) <= 0.001f)
                line += " (T = " + mm(r.TopThickness) + ") ";
            else
                line += " (T=" + mm(r.TopThickness) + ") " + " (T=" + mm(r.BottomThickness) + ") ";
            s.FixtureItems.push_back(line);
        }
    } else if (s.AuxTargetKind == -1 || s.AuxTargetKind == 0) {
        s.Panel11Shown = false;
    }
    s.FixtureIndex = s.FixtureItems.empty() ? -1 : 0;
    s.OpeningGhost = 1;
}

void FillRegionList(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.FixtureItems.clear();
    for (const FormworkRegionRecord& r : w.Formwork().FormworkRegionList) s.FixtureItems.push_back(r.Name);
    s.FixtureIndex = static_cast<int32_t>(s.FixtureItems.size()) - 1;
}

void ShowRegionEntries(ComplexMain& w, const FormworkRegionRecord& region) {
    ComplexWindowState& s = w.State();
    s.RegionNameText = region.Name;
    // The kind's item is the one of the number the kind text begins with.
    const char first = region.KindText.empty() ? '0' : region.KindText[0];
    const int32_t item = first >= '0' && first <= '9' ? first - '0' : 0;
    s.RegionKindIndex = item < static_cast<int32_t>(s.RegionKindItems.size()) ? item : 0;
}

void StoreRegionEntries(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    auto& regions = w.Formwork().FormworkRegionList;
    const int32_t i = s.FixtureIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= regions.size() ||
        static_cast<std::size_t>(i) >= s.FixtureItems.size())
        return;
    FormworkRegionRecord& region = regions[static_cast<std::size_t>(i)];
    region.Name = SjisCut(s.RegionNameText, 20);
    s.FixtureItems[static_cast<std::size_t>(i)] = region.Name;
    const int32_t k = s.RegionKindIndex;
    region.KindText = k >= 0 && static_cast<std::size_t>(k) < s.RegionKindItems.size()
                          ? SjisCut(s.RegionKindItems[static_cast<std::size_t>(k)], 20)
                          : std::string();
    const auto dot = region.KindText.find('.');
    s.Panel55Caption = dot == std::string::npos ? region.KindText : region.KindText.substr(dot + 1);
}

void ShowSlitWallInfo(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    ComplexStore& store = w.Store();
    SectionMemberValues values;
    FindWallInList(store.WallList, s.CurrentWallName, values, store.WorkWall);
    // A wall the list does not have has no bar arrangement: the last one found is not its.
    const bool listed = std::ranges::any_of(
        store.WallList, [&](const WallLstRecord& r) { return r.Name.text == s.CurrentWallName; });
    const int32_t bars = listed ? store.WorkWall.SingleDouble : 0;
    s.Panel47Caption = s.CurrentWallName + "  T=" + FloatToStr0(values.SectionBeamWidthB * 1000) + "mm  " +
                       (bars == 1   ? "シングル"
                        : bars == 2 ? "ダブル"
                                    : "");
}

void ShowSidePage(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const int mode = s.ComplexMode;
    s.SidePageShown = ComplexSidePageShown::None;
    s.PressedSideTab = ComplexSideTab::None;
    s.HelpLines.clear();
    if (s.SidePage == 0 && mode >= kModeThickening && mode <= kModeSlits) {
        s.SidePageShown = ComplexSidePageShown::List;
        s.PressedSideTab = ComplexSideTab::General;
    }
    if (s.SidePage == 0 && mode == kModeSlits) ShowSlitWallInfo(w);
    if (s.SidePage == 0 && mode == kModeAuxiliary) FillTargetMemberList(w);
    if (s.SidePage == 1 && mode == kModeThickening) {
        s.SidePageShown = ComplexSidePageShown::Check;
        s.PressedSideTab = ComplexSideTab::Check;
        FillSpecPage(w);
    }
    if (s.SidePage == 2) {
        s.SidePageShown = ComplexSidePageShown::Help;
        s.PressedSideTab = ComplexSideTab::Help;
        s.HelpLines = ModeHelpText(mode);
    }
}

}  // namespace tesk
