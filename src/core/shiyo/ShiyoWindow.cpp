#include "core/shiyo/ShiyoWindow.h"

#include <algorithm>

#include "core/base/ShiftJis.h"
#include "core/shiyo/ShiyoPageView.h"

namespace tesk {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

ShiyoSymbolTable& CurrentTable(ShiyoWindow& w) { return w.Data.Symbols.at(At(w.CurrentSpec)); }

// Help lines; an item is followed by an empty line unless it is marked as running on.
struct HelpLine {
    const char* text;
    bool runsOn = false;
};
using HelpLines = std::vector<HelpLine>;

void Add(std::vector<std::string>& out, const HelpLines& lines) {
    for (const HelpLine& l : lines) {
        out.emplace_back(l.text);
        if (!l.runsOn) out.emplace_back();
    }
}

const HelpLines kAnchorBlock = {
    {"【定着】"},
    {"C (定着する柱の巾）", true},
    {"G (定着する梁の巾）", true},
    {"A (梁巾）", true},
    {"H (梁成）", true},
    {"L (スパン長)「トップ筋範囲」の時のみ", true},
    {"W (壁厚)「片持先端壁へ」の時のみ"},
    {" * 以上の記号を使用した式での入力ができます。"},
    {"<例>　35d  0.15m  C/2+35d"},
};

HelpLines BeamTail(const char* upperEnd, const char* lowerEnd) {
    return {
        {upperEnd},
        {lowerEnd},
        {"【上下筋(柱巾大)】柱の巾が大きくて直線部分だけで定着が取れてしまう場合の定着長<例>C/2+0.15m", true},
        {"*　柱巾大の条件により、適用する柱が決まります"},
        {"【トップ筋の範囲】"},
        {"<例> L/4 L/6 1.2m "},
        {"中央トップ筋の範囲を*マークで入力すると各梁の計算時に端部の範囲の残りの範囲を割り当てます。"},
    };
}

const HelpLines kSlabTail = {
    {"G (梁巾）"},
    {"梁への定着は、伏図で外端を指定できます。"},
    {"GS梁,BS梁への定着とは、GSやBSで始まる名称の梁を設定すると、この梁への定着を特殊化できます。"},
};

}  // namespace

void OpenShiyoWindow(ShiyoWindow& w, const std::array<std::string, 101>& barGradeNames) {
    w.SpecSource = static_cast<int>(OpenShiyo(w.Data, w.Joints, w.Folders, barGradeNames, &w.Refused));
    w.CurrentSpec = 0;
    w.CurrentPage = ShiyoPage::Footing;
    w.CurrentNamePage = 0;
    w.TopBarView = false;
    w.TypeGrids = {};
    w.Coefficients.EntryAcross = true;
    RedrawShiyoPage(w);
}

void RedrawShiyoPage(ShiyoWindow& w) {
    PrepareShiyoPage(w.Data, w.Target());
    FillCoefficientGrid(w.Coefficients, CurrentTable(w));
}

void SelectShiyoSpec(ShiyoWindow& w, int spec) {
    w.CurrentSpec = std::clamp(spec, 0, kShiyoSpecCount - 1);
    RedrawShiyoPage(w);
}

void SelectShiyoPage(ShiyoWindow& w, ShiyoPage page) {
    w.CurrentPage = page;
    w.CurrentNamePage = 0;
    w.TopBarView = false;
    w.ColumnCopy.Label.clear();
    RedrawShiyoPage(w);
}

void SelectShiyoNamePage(ShiyoWindow& w, int namePage) {
    w.CurrentNamePage = std::clamp(namePage, 0, kShiyoNamePages - 1);
    RedrawShiyoPage(w);
}

void ToggleTopBarView(ShiyoWindow& w) {
    if (!IsBeamPage(w.CurrentPage)) return;
    w.TopBarView = !w.TopBarView;
    RedrawShiyoPage(w);
}

bool LoadShiyoWindowCopy(ShiyoWindow& w, ShiyoSource which) {
    const std::optional<ShiyoSource> loaded = LoadShiyoCopy(w.Data, w.Joints, w.Folders, which, &w.Refused);
    if (!loaded) return false;
    w.SpecSource = static_cast<int>(*loaded);
    RedrawShiyoPage(w);
    return true;
}

void SaveShiyoWindowCopy(ShiyoWindow& w, ShiyoSource which) {
    StoreCoefficientGrid(w.Coefficients, CurrentTable(w));
    SaveShiyoCopy(w.Data, w.Joints, w.Folders, which, w.Refused);
}

void CloseShiyoWindow(ShiyoWindow& w) {
    StoreCoefficientGrid(w.Coefficients, CurrentTable(w));
    CloseShiyo(w.Data, w.Joints, w.Folders, w.Refused);
}

std::string ShiyoSourceCaption(int source) {
    switch (source) {
        case static_cast<int>(ShiyoSource::Shared):
            return "仕様設定( 共有仕様）";
        case static_cast<int>(ShiyoSource::Project):
            return "仕様設定( 当物件仕様）";
        default:
            return {};
    }
}

std::array<std::string, kShiyoNameSlots> BeginShiyoRename(const ShiyoWindow& w) {
    std::array<std::string, kShiyoNameSlots> rows;
    for (int i = 0; i < kShiyoNameSlots; ++i) {
        const std::string name = i < kShiyoSpecCount ? w.Data.Names.Names[At(i)] : std::string();
        rows[At(i)] = name.empty() ? "仕様 " + std::to_string(i + 1) : name;
    }
    return rows;
}

void EndShiyoRename(ShiyoWindow& w, const std::array<std::string, kShiyoNameSlots>& rows) {
    for (int i = 0; i < kShiyoSpecCount; ++i) w.Data.Names.Names[At(i)] = SjisCut(rows[At(i)], 20);
}

std::vector<std::string> ShiyoPageHelp(ShiyoPage page) {
    std::vector<std::string> out{
        "35d の時 35 と入力して[Enter]すると自動的に d が表示されます。",
        "0.15m と入力したい時は m まで入力してください。",
        "式で使用される数値には自動では d は入力されませんので、d か m を必ず付けてください。",
        "",
        "加減乗除記号　+ - * /",
        "",
        "入力はすべて半角(10バイト)",
        "",
    };
    switch (page) {
        case ShiyoPage::Footing:
            Add(out, {{"《基礎》"},
                      {"【余長】"},
                      {"片方の余長を入力します。"},
                      {"<例>　15d,H,H+12d,0.3m"},
                      {"*　Hはベース高です。"}});
            break;
        case ShiyoPage::BaseColumn:
            Add(out, {{"《基礎柱》"}, {"", true}, {"", true}});  // three empty lines
            Add(out, {{"「主筋を基礎天端で止める」"},
                      {"鉄骨の基礎の根巻き用に使用", true},
                      {"基礎柱主筋は基礎天端で止めて、フックをプラス", true},
                      {"1階で設定された主筋は、余長＋柱高＋フック", true},
                      {"（フックの有無は調整可能）", true},
                      {"継手は計上されない", true}});
            break;
        case ShiyoPage::RPlate:
            Add(out, {{"《耐圧版》"}, {"H (耐圧版厚）"}});
            Add(out, kSlabTail);
            break;
        case ShiyoPage::GroundBeam:
            Add(out, {{"《地中梁》"}});
            Add(out, kAnchorBlock);
            Add(out, BeamTail("【上筋（終端部）】基礎柱に定着し、連続する梁がない端部の上筋定着<例>C+35d ",
                              "【下筋（終端部）】基礎柱に定着し、連続する梁がない端部の下筋定着<例>C+35d "));
            break;
        case ShiyoPage::Column:
            Add(out, {{"《柱》"},
                      {"【柱高を梁間とする（間柱）】をチェックすると、柱高は下梁天端から上梁底までの高さとな"
                       "ります。"
                       "主筋は上下の梁に定着させます。定着を設定してください（間柱定着）。"
                       "定着でGを使用すると、それぞれ上梁と下梁の梁成となります。"},
                      {"【柱脚、柱頭補強伸び】"},
                      {" H（下の梁の天端から上の梁の底までの高さ）", true},
                      {" C（柱のXｻｲｽかYｻｲｽﾞの大きい方の長さ", true},
                      {" G（柱上部に接続する梁の梁成"},
                      {"  <例>　H/2 H/2+C H/2+G"}});
            break;
        case ShiyoPage::Beam:
            Add(out, {{"《梁》"}});
            Add(out, kAnchorBlock);
            Add(out, BeamTail("【上筋（終端部）】最上階（上階に柱がない）の柱に定着し、連続する梁がない端部で"
                              "の上筋定着<例>C+35d ",
                              "【下筋（終端部）】最上階（上階に柱がない）の柱に定着し、連続する梁がない端部で"
                              "の下筋定着<例>C+35d "));
            break;
        case ShiyoPage::Slab:
            Add(out, {{"《床》"}, {"H (スラブ厚）"}});
            Add(out, kSlabTail);
            break;
        case ShiyoPage::Doma:
            Add(out, {{"《土間》"}, {"H (土間厚）"}});
            Add(out, kSlabTail);
            break;
        case ShiyoPage::Wall:
            Add(out, {{"《壁》"},
                      {"G(縦筋梁定着上部･･･上梁の梁成)"},
                      {"G(縦筋梁定着下部･･･下梁の梁成)"},
                      {"W(壁厚)"},
                      {"C(横筋柱定着･･･柱巾)　"},
                      {"J(縦筋梁定着下部)･･･壁下の梁上端増しコン厚　", true},
                      {"  *差し筋に梁増コン厚を加えたい時利用できます。<例>L2+J　", true},
                      {"  *差し筋はここで設定された定着長に継手長が加算されます。"},
                      {"開口補強筋の係数は、入力値の２倍が加算されます。"},
                      {"開口補強筋をN0～N9で入力する場合は（補強メッシュなど）", true},
                      {"リスト部に補強筋の径と本数を入力しておきます。", true},
                      {"リスト部の本数に従って箇所数が計上されます。"},
                      {"例えば、開口補強斜筋がD13が２本と入力してあれば"
                       "開口位置が５の場合、１コーナーに付き２箇所で、４コーナーで８箇所を計上します。"},
                      {"【開口周りコ型補強】", true},
                      {"例　径D10　ピッチ200", true},
                      {"　　長さW+L2*2"},
                      {"ピッチは＠は省いて数値のみ"},
                      {"径、ピッチを*で登録すると、縦筋横筋それぞれと同じ径、ピッチになります。"}});
            break;
    }
    return out;
}

std::string ShiyoSourceExplanation() {
    return "共有仕様・・・Teskプログラムと同じフォルダーに保存される仕様\r\n"
           "　　　　　　　次回の新規物件で、初期設定されるデータです\r\n"
           "\r\n"
           "当物件仕様・・・当物件と同じフォルダーに保存される仕様\r\n"
           "\r\n\r\n\r\n"
           "他の仕様を呼込む前には保存してください（必要な場合）。";
}

}  // namespace tesk
