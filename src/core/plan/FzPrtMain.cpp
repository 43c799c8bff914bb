#include "core/plan/FzPrtMain.h"

#include <algorithm>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

// The partner of a box of a pair; the box itself for 壁開口.
FszPrtBox Partner(FszPrtBox box) {
    switch (box) {
        case kPrtCol:
            return kPrtCNum;
        case kPrtCNum:
            return kPrtCol;
        case kPrtBeam:
            return kPrtGNum;
        case kPrtGNum:
            return kPrtBeam;
        case kPrtWall:
            return kPrtWNum;
        case kPrtWNum:
            return kPrtWall;
        case kPrtFs:
            return kPrtRNum;
        case kPrtRNum:
            return kPrtFs;
        case kPrtSlab:
            return kPrtSNum;
        case kPrtSNum:
            return kPrtSlab;
        default:
            return box;
    }
}

int32_t Clamped(FszPrtSpin spin, int32_t value) {
    const auto [lo, hi] = FszSpinRange(spin);
    return std::clamp(value, lo, hi);
}

}  // namespace

std::pair<int32_t, int32_t> FszSpinRange(FszPrtSpin spin) {
    return spin <= kSeWallLine ? std::pair<int32_t, int32_t>{1, 9} : std::pair<int32_t, int32_t>{30, 70};
}

void FszMesuringRecord::Read(RecordReader& in) {
    ScaleValue = in.ReadInt32();
    ScaleText = in.ReadShortString(kFszScaleTextCapacity);
    for (auto& p : Parts) p = in.ReadByte();
    for (auto& s : Spins) s = in.ReadInt32();
}

void FszMesuringRecord::Write(RecordWriter& out) const {
    out.WriteInt32(ScaleValue);
    out.WriteShortString(ScaleText, kFszScaleTextCapacity);
    for (const auto p : Parts) out.WriteByte(p);
    for (const auto s : Spins) out.WriteInt32(s);
}

std::string EncodeFszMesuring(const FszMesuringRecord& r) {
    RecordWriter out;
    r.Write(out);
    return out.Take();
}

FszMesuringRecord DecodeFszMesuring(std::string_view bytes) {
    std::string image = EncodeFszMesuring(FszMesuringRecord{});
    image.replace(0, std::min(bytes.size(), image.size()), bytes.substr(0, image.size()));
    RecordReader in(image);
    FszMesuringRecord r;
    r.Read(in);
    for (int s = 0; s < kPrtSpinCount; ++s) {
        auto& v = r.Spins[static_cast<std::size_t>(s)];
        v = Clamped(static_cast<FszPrtSpin>(s), v);
    }
    return r;
}

FszPrtMain::FszPrtMain(FszPlan& plan, std::filesystem::path progDir)
    : plan_(plan), progDir_(std::move(progDir)) {}

FszMesuringRecord FszPrtMain::Record() const {
    FszMesuringRecord r;
    const FszPrintSettings& s = form_.Settings;
    r.ScaleValue = s.ScaleValue;
    r.ScaleText = SjisToUtf8(SjisCutBytes(Utf8ToSjis(form_.ScaleEdit), kFszScaleTextCapacity));
    for (std::size_t k = 0; k < kFszStoredBoxes.size(); ++k)
        r.Parts[k] = s.Boxes[static_cast<std::size_t>(kFszStoredBoxes[k])] ? 1 : 0;
    r.Spins = s.Spins;
    return r;
}

void FszPrtMain::FormShow() {
    form_ = FszPrtForm{};
    plan_.FszPrinting = 0;
    const int32_t floor = std::clamp(AppState().CurrentFloor, 0, kMaxFloors);
    form_.FloorLabel = Building().FloorNames[static_cast<std::size_t>(floor)];
    FszMesuringRecord r;
    if (const auto path = FindFileNoCase(progDir_, kFszMesuringFile))
        if (const auto bytes = TryReadWholeFile(*path)) r = DecodeFszMesuring(*bytes);
    if (r.ScaleText.empty()) r.ScaleText = kFszDefaultScaleText;
    FszPrintSettings& s = form_.Settings;
    s.ScaleValue = r.ScaleValue;
    s.ScaleText = r.ScaleText;
    form_.ScaleEdit = r.ScaleText;
    for (std::size_t k = 0; k < kFszStoredBoxes.size(); ++k)
        s.Boxes[static_cast<std::size_t>(kFszStoredBoxes[k])] = r.Parts[k] == 1;
    s.Spins = r.Spins;
}

void FszPrtMain::FormClose() {
    try {
        WriteFileAtomic(ResolveFileNoCase(progDir_, kFszMesuringFile), EncodeFszMesuring(Record()));
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    plan_.FszPrinting = 0;
}

void FszPrtMain::BoxClick(FszPrtBox box, bool checked) {
    auto& boxes = form_.Settings.Boxes;
    boxes[static_cast<std::size_t>(box)] = checked;
    const FszPrtBox partner = Partner(box);
    if (checked && partner != box) boxes[static_cast<std::size_t>(partner)] = false;
}

void FszPrtMain::SpinChange(FszPrtSpin spin, int32_t value) {
    form_.Settings.Spins[static_cast<std::size_t>(spin)] = Clamped(spin, value);
}

void FszPrtMain::bbLetterApoClick() {
    form_.LetterPanelShown = !form_.LetterPanelShown;
    form_.LetterButtonCaption = form_.LetterPanelShown ? kFszPartApoCaption : kFszLetterApoCaption;
    form_.LetterButtonHint = form_.LetterPanelShown ? kFszPartApoHint : kFszLetterApoHint;
}

std::string FszPrtMain::TakeScaleEdit() {
    std::string text = SjisToUtf8(SjisCutBytes(Utf8ToSjis(form_.ScaleEdit), kFszScaleTextCapacity));
    if (text.empty()) text = kFszDefaultScaleText;
    form_.ScaleEdit = text;
    return text;
}

bool FszPrtMain::CheckCalibration(std::string_view text) const {
    if (form_.Settings.ScaleValue <= 0) {
        Messages().Error(kFszNoCalibrationMessage);
        return false;
    }
    if (!MeasuredLength(text)) {
        Messages().Error(kReenterMessage);
        return false;
    }
    return true;
}

bool FszPrtMain::bbtb972Click() {
    const auto& boxes = form_.Settings.Boxes;
    if (boxes[kPrtSlab] && boxes[kPrtSNum]) {
        Messages().Notice(kFszSlabPairMessage);
        return false;
    }
    form_.Settings.ScaleText = TakeScaleEdit();
    return CheckCalibration(form_.Settings.ScaleText);
}

bool FszPrtMain::BitBtn1Click() { return CheckCalibration(TakeScaleEdit()); }

void FszPrtMain::PrintFloorPlan(Canvas& c) {
    FszPrint print(plan_, c, form_.Settings);
    print.PrintFloorPlan();
    form_.ScaleDenominator = print.ScaleDenominator;
}

void FszPrtMain::PrintScaleSetSheet(Canvas& c) {
    FszPrint print(plan_, c, form_.Settings);
    form_.Settings.ScaleValue = print.PrintScaleSetSheet();
}

void FszPrtMain::PrintScaleCheckSheet(Canvas& c) {
    const std::optional<double> measured = MeasuredLength(form_.ScaleEdit);
    if (!measured) return;  // BitBtn1Click refuses it first
    FszPrint print(plan_, c, form_.Settings);
    form_.CheckScale = print.PrintScaleCheckSheet(*measured);
}

}  // namespace tesk
