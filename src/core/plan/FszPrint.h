#pragma once
// The printed framing plan: the current floor on one page at a calibrated scale of 1/(100 i),
// with its title block, grid axes and dimension lines, and the two calibration sheets. The plan
// is printed by the walkers that draw it on the screen: while FszPrinting is set they hand each
// run to PrintLineMember and PrintWallFixes here. All lengths on the page are device units;
// fixed distances are given on a reference page of 6774 x 4720 (landscape) and scaled by
// PrintScaled.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Canvas.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszModel.h"
#include "core/plan/FszRuns.h"

namespace tesk {

inline constexpr const char* kFszDefaultScaleText = "14.310";
inline constexpr const char* kFszNoCalibrationMessage = "縮尺設定を行ってから印刷してください。";
inline constexpr const char* kFszTitleFontName = "ＭＳ Ｐゴシック";

// The check boxes of the print settings window, in the order of its part panel.
enum FszPrtBox : int {
    kPrtCol,   // 基礎・柱
    kPrtCNum,  // 基礎・柱番号
    kPrtBeam,  // 梁
    kPrtGNum,  // 梁番号
    kPrtWall,  // 壁
    kPrtWNum,  // 壁番号
    kPrtFix,   // 壁開口
    kPrtFs,    // 耐圧版
    kPrtRNum,  // 耐圧版番号
    kPrtSlab,  // スラブ
    kPrtSNum,  // スラブ番号
    kPrtBoxCount,
};

// The spin edits: three line widths (device units), six letter sizes (reference units).
enum FszPrtSpin : int {
    kSeColLine,
    kSeBeamLine,
    kSeWallLine,
    kSeColLetter,
    kSeBeamLetter,
    kSeWallLetter,
    kSeFixLetter,
    kSeRSlabLetter,
    kSeSlabLetter,
    kPrtSpinCount,
};

// What the print reads from the settings window.
struct FszPrintSettings {
    std::array<bool, kPrtBoxCount> Boxes{};
    std::array<int32_t, kPrtSpinCount> Spins{3, 3, 2, 60, 60, 60, 60, 60, 60};
    int32_t ScaleValue = 0;  // length of A-B on the last calibration sheet, device units
    std::string ScaleText = kFszDefaultScaleText;  // that length measured at 1/100, metres
};

// The measured length as a number: empty counts as the default, anything else must be a
// number above 0 (nullopt otherwise).
std::optional<double> MeasuredLength(std::string_view text);

// Writes the text in one line into the cell, its font size fitted to the cell by the canvas's
// metrics (one point below the largest that fits; the size stays with the canvas). `align`:
// tens digit 1 left, 2 centre, 3 right; units digit 1 top, 2 middle, 3 bottom; any other code
// writes at the top left. `fill` 1 shades the cell grey, 0 leaves it clear.
void DrawCellText(Canvas& c, int left, int top, int right, int bottom, int align, int fill,
                  std::string_view text);

class FszPrint final : public FszMemberPainter {
  public:
    FszPrint(FszPlan& plan, Canvas& canvas, const FszPrintSettings& settings);

    // A reference distance on the page's axis (1 horizontal, 2 vertical).
    int32_t PrintScaled(int32_t a, int axis) const;
    // PrintScale, ScaleDenominator and the origin for the plan's extent: the first step at which
    // the plan fits the page with the labels of its lowest row above the X span figures;
    // `measured` above 0.
    void SetPrintScale(double measured);

    // The current floor on the canvas's page. Whatever fails on the way, MemberKind, FuncNo,
    // StripFootingMode and UpperFloorDraw are restored and FszPrinting is cleared.
    void PrintFloorPlan();
    void PrintTitleBlock();
    void PrintGridAxes();
    void PrintXDimensions();
    void PrintYDimensions();
    void PrintFCPoint(int32_t point);
    void PrintSlabLabel(int32_t index);
    void PrintRPlateLabel(int32_t index);

    // FszMemberPainter
    void DrawLineMember(int32_t, int32_t, int32_t) override {}
    void PrintLineMember(int32_t street, int32_t first, int32_t last) override;
    void PrintWallFixes(int32_t street, int32_t first, int32_t last) override;

    // The calibration sheet; gives the length of A-B (the new ScaleValue).
    int32_t PrintScaleSetSheet();
    // The check sheet for a measured length above 0; gives CheckScale.
    float PrintScaleCheckSheet(double measured);

    float PrintScale = 0;  // device units per millimetre of the plan
    int32_t ScaleDenominator = 0;
    int32_t BeamNumberCounter = 0, WallNumberCounter = 0;

  private:
    bool Landscape() const;
    // The number flags from their boxes, as the print starts.
    void ReadNumberBoxes();
    bool Box(FszPrtBox b) const { return settings_.Boxes[static_cast<std::size_t>(b)]; }
    int32_t Spin(FszPrtSpin s) const { return settings_.Spins[static_cast<std::size_t>(s)]; }
    void SetPlanFont(int32_t height, int escapement);
    // The letter height of the dimension figures and street names, and the X dimension line.
    int32_t DimensionLetter() const;
    int32_t XDimensionY() const;
    CanvasPoint Page(float x, float y) const;
    int32_t PageLength(double length) const;
    CanvasPoint NodePage(int32_t node) const;
    void WalkSpanLines();
    void PrintPlainLines(int32_t street, int32_t first, int32_t last);
    void PrintOutlineLabel(const FszSlabRecord& slab, int32_t index, bool numbers, FszPrtSpin letter);
    void PrintSheetLine(int32_t xA, int32_t xB, int32_t yT, int32_t yB, int32_t hh);
    std::string DrawingKind() const;

    FszPlan& plan_;
    Canvas& c_;
    const FszPrintSettings& settings_;
    FszMemberOutline outline_;
    int32_t pw_, ph_;
    bool fcNumbers_ = false, beamNumbers_ = false, wallNumbers_ = false, rplateNumbers_ = false;
    bool slabNumbers_ = false;
    bool outlineBuilt_ = false;  // PrintLineMember computed the run's outline
};

}  // namespace tesk
