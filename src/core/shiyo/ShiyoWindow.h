#pragma once
// The shiyo window's own state and its moves: which shiyo, member page and name page are
// shown, the opening that loads the sheet, the renaming of the shiyo sets, the help texts and
// the closing that asks where to save. Nothing of it is seen elsewhere before it is saved.

#include <array>
#include <string>
#include <vector>

#include "core/shiyo/ShiyoCoefficientGrid.h"
#include "core/shiyo/ShiyoCopy.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/shiyo/ShiyoTypeGrids.h"

namespace tesk {

inline constexpr int kShiyoNameSlots = 10;

struct ShiyoWindow {
    ShiyoFolders Folders;
    ShiyoData Data;
    FootingJointTable Joints{};  // the window's own: edits not saved are gone with it
    ShiyoRefused Refused;
    int CurrentSpec = 0;
    ShiyoPage CurrentPage = ShiyoPage::Footing;
    int CurrentNamePage = 0;
    bool TopBarView = false;
    int SpecSource = 0;  // 0 not loaded, else a ShiyoSource
    ShiyoTypeGrids TypeGrids;
    CoefficientGrid Coefficients;
    GradeColumnCopy ColumnCopy;

    ShiyoCellTarget Target() const { return {CurrentSpec, CurrentPage, CurrentNamePage, TopBarView}; }
};

// Loads the sheet as the window opens (the questions of the loading included) and shows shiyo
// 1, the footing page and name page 0.
void OpenShiyoWindow(ShiyoWindow& w, const std::array<std::string, 101>& barGradeNames);
// What every change of shiyo, page or name page redraws: the page's own writes and the
// coefficient table of the shiyo.
void RedrawShiyoPage(ShiyoWindow& w);
void SelectShiyoSpec(ShiyoWindow& w, int spec);
// Name page 0, main-bar view and an empty copy label come with every member page.
void SelectShiyoPage(ShiyoWindow& w, ShiyoPage page);
void SelectShiyoNamePage(ShiyoWindow& w, int namePage);
// 切り替え of the beam pages.
void ToggleTopBarView(ShiyoWindow& w);

// The load and save buttons of the two copies.
bool LoadShiyoWindowCopy(ShiyoWindow& w, ShiyoSource which);
void SaveShiyoWindowCopy(ShiyoWindow& w, ShiyoSource which);
// Closing: the coefficient grid is stored and the user asked where to save.
void CloseShiyoWindow(ShiyoWindow& w);

// "仕様設定( 共有仕様）" or "仕様設定( 当物件仕様）"; empty before a load.
std::string ShiyoSourceCaption(int source);

// 仕様名変更: the ten rows the name grid opens with (an empty name shows "仕様 " and its number),
// and the rows stored back, cut to 20 bytes (the first five are kept).
std::array<std::string, kShiyoNameSlots> BeginShiyoRename(const ShiyoWindow& w);
void EndShiyoRename(ShiyoWindow& w, const std::array<std::string, kShiyoNameSlots>& rows);

// The help memo for a page: the common lines, then the page's.
std::vector<std::string> ShiyoPageHelp(ShiyoPage page);
// The text of the 説明 panel.
std::string ShiyoSourceExplanation();

}  // namespace tesk
