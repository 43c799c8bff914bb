#include "core/calc/CalcWindow.h"

#include <algorithm>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

int32_t Item(int32_t value, int32_t items) { return std::clamp(value, 0, items - 1); }
int32_t FirstWhenSet(uint8_t v) { return v != 0 ? 0 : 1; }

// Writes one settings file of the window; a failure is shown with the file's path.
template <class Write>
void SaveShown(Write write) {
    try {
        write();
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

void ReadJoint(std::string& edit, float& value) {
    if (edit.empty()) edit = FloatToStrUp2(value);
    const std::optional<double> v = ParseReal(edit);
    if (!v) {
        Messages().Error(kJointEditNotNumberMessage);
        edit = FloatToStrUp2(value);
        return;
    }
    value = static_cast<float>(*v);
}

}  // namespace

void ApplyPrintIni(CalcWindowControls& c, const fs::path& workDir) {
    const std::optional<fs::path> path = FindFileNoCase(workDir, kPrintIniFile);
    if (!path) return;
    const std::optional<std::string> text = TryReadWholeFile(*path);
    if (!text) return;
    std::array<int32_t*, 8> groups{&c.rgShiyoDrive, &c.rgPanelMinus, &c.rgSuteconPanel, &c.rgOpenInside,
                                   &c.rgUpKata,     &c.rgKgOrM,      &c.rgLossRate,     &c.rgYobori};
    // Lines past the end of the file read as empty, so their groups take item 0.
    std::size_t at = 0;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        std::string_view line;
        if (at < text->size()) {
            std::size_t end = text->find('\n', at);
            if (end == std::string::npos) end = text->size();
            line = std::string_view(*text).substr(at, end - at);
            at = end + 1;
        }
        const std::optional<double> v = ParseReal(KeepNumeric(line));
        const double value = v ? std::clamp(*v, -1e9, 1e9) : 0.0;
        *groups[k] = Item(static_cast<int32_t>(value), kPrintIniItems[k]);
    }
}

std::string YoboriFixItemText(std::string_view yoboriFix) {
    return SjisCut("ﾊﾟﾀﾝ4(固定)=" + std::string(yoboriFix), 22);
}

CalcWindowControls ControlsAtOpening(const TCalcMenu& menu, const CalcUnitState& u, const fs::path& workDir) {
    const CalcConditions& d = menu.Cond;
    CalcWindowControls c;
    AppState().CurrentFloor = 1;
    for (std::size_t k = 0; k < 4; ++k) {
        const ZatsuOptionRecord& z = u.Zatsu;
        const std::array<const FszStr<2>*, 4> names{&z.SlabName1, &z.WallName1, &z.SlabName2, &z.WallName2};
        const std::array<int32_t, 4> groups{z.SlabTo1, z.WallTo1, z.SlabTo2, z.WallTo2};
        c.TallyNames[k] = names[k]->Text();
        c.TallyGroups[k] = Item(groups[k], 4);
    }
    // Print.ini comes between these choices and the last run's conditions over them.
    const auto sourceAndDeduction = [&] {
        c.rgShiyoDrive = Item(d.ShiyoChoice - 1, 2);
        c.rgPanelMinus = Item(d.PanelMinus - 1, 2);
        c.rgLossRate = d.LossRate != 0 ? 1 : 0;
    };
    sourceAndDeduction();
    ApplyPrintIni(c, workDir);
    c.RadioGroup1 = Item(d.GRangeMode, 3);
    c.rgGupAnc = Item(d.GAncCon.Top.Rule, 3);
    c.rgGdnAnc = Item(d.GAncCon.Bottom.Rule, 3);
    using Anchor = std::pair<const AnchorRule*, std::array<std::string, 3>*>;
    for (auto [rule, edits] :
         {Anchor{&d.GAncCon.Top, &c.TopAnchorEdits}, Anchor{&d.GAncCon.Bottom, &c.BottomAnchorEdits}})
        *edits = {FloatToStr0(rule->Millimetres), FloatToStr0(rule->Divisor1), FloatToStr0(rule->Divisor2)};
    c.CheckBox2 = d.HunchToTop != 0;
    c.CheckBox4 = d.HunchToTopUp != 0;
    c.cbRMinusF = d.RMinusF != 0;
    c.RadioGroup3 = Item(d.ColumnHookMode, 3);
    c.YoboriFixItem = YoboriFixItemText(u.YoboriFix);
    if (FileExistsNoCase(workDir, kCalcConditionFile)) {
        sourceAndDeduction();
        c.rgSuteconPanel = FirstWhenSet(d.SuteconPanel);
        c.rgOpenInside = FirstWhenSet(d.OpenInside);
        c.rgUpKata = FirstWhenSet(d.UpKata);
        c.rgKgOrM = FirstWhenSet(d.KgOutput);
        c.rgKisoCon = FirstWhenSet(d.KisoConSplit);
        c.rgYobori = Item(u.YoboriPattern - 1, 6);
    }
    c.rgOpenLack = d.OpenLack != 0 ? 1 : 0;
    c.rgEarth = Item(d.EarthMode, 3);
    c.cbConCalc = d.ConCalc != 1;
    c.cbKataCalc = d.KataCalc != 1;
    c.cbIronCalc = d.IronCalc != 1;
    c.cbSuteChiCalc = d.SuteChiCalc != "1";
    c.edSTRJoint = FloatToStrUp2(u.StrJointDepth);
    c.edColumnJoint = FloatToStrUp2(u.ColumnJointLen);
    c.clbSuteKata = {d.SuteKataOff[0] != 0, d.SuteKataOff[1] != 0};
    c.rgCalcType = Item(d.CalcRange - 1, 4);
    c.cbSection = Item(d.CalcType - 1, kMemberTypeCount);
    c.cbCalcFl = std::max(0, menu.FloorCount - d.CalcFloor);
    return c;
}

void ReadJointEdits(CalcWindowControls& c, CalcUnitState& u) {
    ReadJoint(c.edSTRJoint, u.StrJointDepth);
    ReadJoint(c.edColumnJoint, u.ColumnJointLen);
}

ZatsuOptionRecord TallyOptionsOf(const CalcWindowControls& c) {
    ZatsuOptionRecord z;
    const std::array<FszStr<2>*, 4> names{&z.SlabName1, &z.WallName1, &z.SlabName2, &z.WallName2};
    const std::array<int32_t*, 4> groups{&z.SlabTo1, &z.WallTo1, &z.SlabTo2, &z.WallTo2};
    for (std::size_t k = 0; k < 4; ++k) {
        names[k]->Set(c.TallyNames[k]);
        *groups[k] = c.TallyGroups[k];
    }
    return z;
}

void CalcFormCloseSaves(CalcWindowControls& c, const TCalcMenu& menu, const fs::path& workDir,
                        const fs::path& progDir) {
    if (menu.DataCheckMode != 0) return;
    CalcUnitState& u = CalcVars();
    ReadJointEdits(c, u);
    SaveShown([&] { WriteStrJointFile(u.StrJointDepth, progDir); });
    u.Zatsu = TallyOptionsOf(c);
    SaveShown([&] { WriteZatsuOptionFile(u.Zatsu, workDir); });
}

std::string RunDifferences(const TCalcMenu& menu, const CalcUnitState& u) {
    const CalcConditions& d = menu.Cond;
    const CalcConditionRecord& r = u.CalcCond;
    const CalcCondition2Record& r2 = u.CalcCond2;
    const std::array<std::pair<bool, const char*>, 13> checks{{
        {d.ShiyoChoice != r.ShiyoChoice, "仕様の選択が計算時と異なっています"},
        {d.PanelMinus != r.PanelMinus, "接続部型枠控除が計算時と異なっています"},
        {d.KgOutput != r.KgOutput, "鉄筋出力単位が計算時と異なっています"},
        {d.KisoConSplit != r.KisoConSplit, "1階壁の選択が計算時と異なっています"},
        {d.SuteconPanel != r.SuteconPanel, "捨てコンの型枠が計算時と異なっています"},
        {d.OpenInside != r.OpenInside, "壁開口抱き部型枠が計算時と異なっています"},
        {d.UpKata != r.UpKata, "スラブ..梁 上面型枠が計算時と異なっています"},
        {d.LossRate != r.LossRate, "ロス率が計算時と異なっています"},
        {u.YoboriPattern != r.YoboriPattern, "余掘が計算時と異なっています"},
        {d.OpenLack != r2.OpenLack, "0.5㎡以下の壁の開口控除の設定が計算時と異なっています"},
        {d.EarthMode != r2.EarthMode, "土工事の選択が計算時と異なっています"},
        {u.StrJointDepth != r2.StrJointDepth, "スターラップ継ぎ手の条件が計算時と異なっています"},
        {u.ColumnJointLen != r2.ColumnJointLen, "1階柱の継ぎ手の条件が計算時と異なっています"},
    }};
    std::string text;
    for (const auto& [differs, line] : checks)
        if (differs) text += std::string(line) + "\r\r";
    return text;
}

bool RgBtnCheck(CalcWindowControls& c, TCalcMenu& menu, CalcUnitState& u) {
    CalcConditions& d = menu.Cond;
    d.ShiyoChoice = c.rgShiyoDrive + 1;
    d.PanelMinus = c.rgPanelMinus + 1;
    d.KgOutput = c.rgKgOrM == 0;
    d.KisoConSplit = c.rgKisoCon == 0;
    d.SuteconPanel = c.rgSuteconPanel == 0;
    d.OpenInside = c.rgOpenInside == 0;
    d.UpKata = c.rgUpKata == 0;
    u.YoboriPattern = c.rgYobori + 1;
    d.LossRate = c.rgLossRate != 0;
    d.OpenLack = c.rgOpenLack != 0;
    d.EarthMode = c.rgEarth;
    d.ConCalc = c.cbConCalc ? 0 : 1;
    d.KataCalc = c.cbKataCalc ? 0 : 1;
    d.IronCalc = c.cbIronCalc ? 0 : 1;
    d.SuteChiCalc = c.cbSuteChiCalc ? "0" : "1";
    ReadJointEdits(c, u);
    std::string text = RunDifferences(menu, u);
    if (text.empty()) return true;
    text += "計算時の指定が有効になります。\r\rこのまま、処理を実行しますか。\r\r";
    return Messages().Ask(text, MsgButtons::YesNo, MsgResult::Yes) == MsgResult::Yes;
}

void ApplyOptionControls(const CalcWindowControls& c, TCalcMenu& menu) {
    CalcConditions& d = menu.Cond;
    d.GRangeMode = c.RadioGroup1;
    d.ColumnHookMode = c.RadioGroup3;
    d.HunchToTop = c.CheckBox2;
    d.HunchToTopUp = c.CheckBox4;
    d.RMinusF = c.cbRMinusF;
    d.SuteKataOff = {c.clbSuteKata[0], c.clbSuteKata[1]};
}

void AnchorRuleClick(AnchorRule& rule, int32_t index, std::array<std::string, 3>& edits) {
    rule.Rule = index;
    if (index < 0 || index > 2) return;
    std::string& edit = edits[static_cast<std::size_t>(index)];
    if (edit.empty()) edit = index == 0 ? "10" : "6";
    const std::optional<int32_t> v = ParseInt32(edit);
    if (!v) {
        Messages().Error(kAnchorNotNumberMessage);
        return;
    }
    std::array<float*, 3> values{&rule.Millimetres, &rule.Divisor1, &rule.Divisor2};
    *values[static_cast<std::size_t>(index)] = static_cast<float>(*v);
}

void ClearTallyOptions(CalcWindowControls& c, CalcUnitState& u) {
    ZatsuOptionRecord& z = u.Zatsu;
    for (FszStr<2>* name : {&z.SlabName1, &z.WallName1, &z.SlabName2, &z.WallName2}) name->Clear();
    z.SlabTo1 = z.WallTo1 = z.SlabTo2 = z.WallTo2 = 0;
    c.TallyNames = {};
    c.TallyGroups = {};
}

bool AcceptTallyPrefix(std::string_view text) {
    if (IsSjisEncodable(text)) return true;
    Messages().Error(kTallyPrefixMessage);
    return false;
}

std::string SuteKataLabel(const std::array<bool, 2>& checked) {
    std::string text;
    if (checked[0]) text += "耐";
    if (checked[1]) text += "ｽ";
    return text.empty() ? "全部位" : text + "×";
}

std::string SpanBasisCaption(int32_t spanBasis) {
    return spanBasis == 0 ? "連続梁の鉄筋用スパン=内法" : "連続梁の鉄筋用スパン=通芯";
}

void SaveSpanBasis(int32_t spanBasis, const fs::path& progDir) {
    SaveShown([&] { WriteCalcCustomizeFile(spanBasis, progDir); });
}

std::array<std::string, 4> CalcProgressLines(int32_t type, int32_t floor) {
    std::string label;
    MemberTypeName(type, label);
    const auto& names = Building().FloorNames;
    const std::string floorName =
        floor >= 0 && floor < static_cast<int32_t>(names.size()) ? names[floor] : "";
    return {"", floorName + "   " + label, "", "計 算 中 "};
}

const CalcHelpText& CalcHelp(int index) {
    static const std::string kDrag =
        "＊＊＊この説明欄は上の境界線をドラッグすることにより広げたり、狭めたりすることができます。＊＊＊";
    static const std::array<CalcHelpText, 3> kHelp{{
        {"計算条件の説明をみる",
         "計算条件の説明終了",
         {"【仕様の選択】",
          "　共有データの仕様はプログラムのフォルダにあり、新しい物件の仕様になります。",
          "　この物件用の仕様は物件のフォルダにあり、物件ごとの設定ができます。",
          "",
          "【接続部型枠控除】",
          "　積算基準では１㎡以下の接続部の型枠は控除しません。全控除はすべて控除します。",
          "",
          "【捨コンの型枠】",
          "　計上するとき、捨コンの型枠の長さを計算します。",
          "",
          "【壁開口抱き部型枠】",
          "　壁開口の抱き部の型枠を計上するかどうかを選びます。",
          "",
          "【スラブ,梁の上面型枠】",
          "",
          "【鉄筋出力単位】",
          "",
          "【１階の柱主筋】",
          "　設定した長さ以内では、基礎柱から立ち上がる主筋は１階で継手・圧接をとらず、",
          "　２階の継手位置まで伸ばします。",
          "",
          "【余掘】",
          "　パタンは「余掘パタン説明」で確かめてください。最新の基準のパタン３をお勧めします。",
          "",
          "【１階壁のコンクリを１ＳＬで別集計しますか】",
          "　はいのとき、１階壁の１ＳＬより下の部分を基礎壁のコンクリート種別で集計します。",
          "　集計は１階のままです。両方の壁の種別が同じときは違いはありません。",
          "",
          "【梁スターラップの継手】",
          "　標準形状の梁にだけ有効です。",
          "",
          "【壁開口部のコンクリ、型枠、鉄筋の控除】",
          "　０．５㎡以下でも控除するとき、すべての開口を控除します。",
          "　一括入力で控除しないとした開口は控除しません。控除するとした開口はこの指定に従います。",
          "",
          "【土工事の計算を行いますか】",
          "　根伐などの自動計算が現場に合わないときに使います。指定はすべての部材に効きます。",
          "　全て計算するときはリスト部の名称ごとの設定に従います。",
          "　地業と捨コンはリスト部の厚さで指定します。",
          "",
          "【雑部集計のオプション】",
          "　三つの雑部には好きな名前をつけられます（バルコニー、庇、パラペットなど）。",
          "　伏図のスラブと壁のうち、名前が２バイトの頭文字で始まるものを雑部に集計できます。",
          "　大文字小文字は区別しません。頭文字か雑部の指定がないときは通常の集計です。",
          "",
          kDrag,
          "",
          "【特殊ケース　梁端部筋の範囲をハンチ長で代用する】",
          "　梁ごとに端部上端筋の長さが違うとき、梁リストのハンチ長の欄に外端・内端の上端筋の長さを",
          "　入れることができます。定着は仕様書の係数により、余長は加えません。"}},
        {"計算の指定方法の説明をみる",
         "計算の指定方法の説明終了",
         {"通常の計算方法は．．．",
          "",
          "　【全部】　を選択し、「計算開始」をクリックします。全範囲の計算を行います。",
          "　　　　　　鉄筋の定尺物の長さを確認してから「計算開始」を行ってください。",
          "",
          "一部のみ計算したいとき．．．",
          "　【階別】　特定の階だけ計算をかけたい時、",
          "",
          "　　　　　　．．．．．．．「階選択」をした後「計算開始」",
          "",
          "",
          "　【部位別】ひとつの部位（柱、梁など）だけ計算をかけたい時",
          "",
          "　　　　　　．．．．．．．「部位選択」をした後「計算開始」",
          "",
          "",
          "　【場所別】特定の階のひとつの部位（柱、梁など）だけ計算をかけたい時",
          "",
          "　　　　　　．．．．．．．「部位選択」「階選択」をした後「計算開始」",
          "",
          "",
          kDrag}},
        {"印刷のパタン説明をみる",
         "印刷のパタン説明終了",
         {"印刷をする前に計算をかけておく必要があります。", "", "", "　【実寸計算結果印刷】　", "",
          "　　　　コンクリート、型枠、鉄筋、土工事の結果出力を行います。", "　　　　　", "",
          "　【定尺換算・スパイラル結果印刷】", "",
          "　　　　実寸計算をおこなった後に、そのデータを基に定尺換算のデータが作成されます。",
          "　　　　スパイラル筋がある場合、その納品注文書の作成ができます。", "", kDrag}},
    }};
    return kHelp[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

bool ToggleCalcHelp(int index, std::string& caption) {
    const CalcHelpText& help = CalcHelp(index);
    const bool open = caption == help.ShowCaption;
    caption = open ? help.CloseCaption : help.ShowCaption;
    return open;
}

}  // namespace tesk
