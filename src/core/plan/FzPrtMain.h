#pragma once
// The print settings window of the framing plan (伏図印刷) without its controls: which kinds are
// printed with names or numbers, the line widths and letter sizes, the calibration, and the
// checks before each of its three prints. The settings are kept for every project in
// FszMesuring.tes in the program folder, read at every opening and written at every close.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/Canvas.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszModel.h"
#include "core/plan/FszPrint.h"

namespace tesk {

inline constexpr const char* kFszPrtCaption = "伏図印刷";
inline constexpr const char* kFszMesuringFile = "FszMesuring.tes";
inline constexpr const char* kFszSlabPairMessage = "スラブ名称とスラブ番号は同時に印刷できません。";
inline constexpr const char* kFszLetterApoCaption = "文字/線指定";
inline constexpr const char* kFszLetterApoHint = "文字/線の大きさ指定へ切り替え";
inline constexpr const char* kFszPartApoCaption = "印刷部位指定";
inline constexpr const char* kFszPartApoHint = "印刷対象部位の指定へ切り替え";
inline constexpr std::size_t kFszScaleTextCapacity = 10;

// The part boxes the file keeps, in its order; the number boxes start unticked each time.
inline constexpr std::array<FszPrtBox, 6> kFszStoredBoxes = {kPrtCol, kPrtBeam, kPrtWall,
                                                             kPrtFix, kPrtFs,   kPrtSlab};

// The range of a spin edit: line widths 1..9, letter sizes 30..70.
std::pair<int32_t, int32_t> FszSpinRange(FszPrtSpin spin);

// FszMesuring.tes.
struct FszMesuringRecord {
    static constexpr std::size_t Size = 57;
    int32_t ScaleValue = 0;
    std::string ScaleText = kFszDefaultScaleText;  // string[10]
    std::array<uint8_t, kFszStoredBoxes.size()> Parts{};
    std::array<int32_t, kPrtSpinCount> Spins{3, 3, 2, 60, 60, 60, 60, 60, 60};

    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    bool operator==(const FszMesuringRecord&) const = default;
};

std::string EncodeFszMesuring(const FszMesuringRecord& r);
// A file as it comes: a short one fills what it holds over the defaults; the text's length is
// held to its capacity and the spin values to their ranges.
FszMesuringRecord DecodeFszMesuring(std::string_view bytes);

// The controls of the window and the fields the prints read and set.
struct FszPrtForm {
    std::string FloorLabel;                        // lbFszPrint
    FszPrintSettings Settings;                     // the boxes, spin edits and calibration
    std::string ScaleEdit = kFszDefaultScaleText;  // edScale
    bool LetterPanelShown = false;                 // else the part panel
    std::string LetterButtonCaption = kFszLetterApoCaption, LetterButtonHint = kFszLetterApoHint;
    int32_t ScaleDenominator = 0;  // n of the last plan print's 1/n
    float CheckScale = 0;          // device units per plan millimetre at 1/100, by the check sheet
};

class FszPrtMain {
  public:
    FszPrtMain(FszPlan& plan, std::filesystem::path progDir);

    FszPrtForm& Form() { return form_; }
    const FszPrtForm& Form() const { return form_; }
    // The record the controls stand for, as the close writes it.
    FszMesuringRecord Record() const;

    void FormShow();
    // Writes the settings file; a failure is shown and the window closes all the same.
    void FormClose();
    // A part box ticked or unticked: ticking one of a pair unticks the other.
    void BoxClick(FszPrtBox box, bool checked);
    // A spin edit's new value, held to its range.
    void SpinChange(FszPrtSpin spin, int32_t value);
    void bbLetterApoClick();

    // The checks of 印刷実行 and 縮 尺 確 認: true when the print may start; otherwise the
    // message is shown and nothing prints.
    bool bbtb972Click();
    bool BitBtn1Click();

    // The prints themselves, each on the canvas of its own job.
    void PrintFloorPlan(Canvas& c);
    void PrintScaleSetSheet(Canvas& c);
    void PrintScaleCheckSheet(Canvas& c);

  private:
    // edScale cut to its capacity, empty as the default; shown again in edScale.
    std::string TakeScaleEdit();
    bool CheckCalibration(std::string_view text) const;

    FszPlan& plan_;
    std::filesystem::path progDir_;
    FszPrtForm form_;
};

}  // namespace tesk
