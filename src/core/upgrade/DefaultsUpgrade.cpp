#include "core/upgrade/DefaultsUpgrade.h"

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/Global.h"
#include "core/upgrade/OldFiles.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr const char* kRangeMaxFirst = "RangeMax.tes";
constexpr const char* kRangeMaxSecond = "RangeMaxNew.tes";
constexpr std::size_t kFirstSize = 344, kSecondSize = 360;
constexpr std::size_t kShiyoTypeOldSize = 7236;

// The tables the default upgrade changes, kept to be put back when its files fail.
struct HeldTables {
    MxRangeRecord range = Defaults().MxRangeData;
    std::array<std::string, 101> grades = Defaults().BarGradeNames;
    std::array<std::string, 11> names = Defaults().BelowItemNames;
    std::array<int32_t, 11> units = Defaults().BelowItemUnits;
    std::array<BelowLayerRecord, 16> layers = Defaults().BelowLayers;
    void Restore() const {
        Defaults().MxRangeData = range;
        Defaults().BarGradeNames = grades;
        Defaults().BelowItemNames = names;
        Defaults().BelowItemUnits = units;
        Defaults().BelowLayers = layers;
    }
};

void Convert(const fs::path& dir, bool prog) {
    NewFiles out(dir);
    if (!prog && !out.Has(kRangeMaxFirst) && !out.Has(kRangeMaxSecond) && !out.Has(kRangeMaxFile)) return;
    std::optional<std::string> second;
    const char* secondFrom = kRangeMaxSecond;  // the file whose bytes the second image holds
    bool writeRange = false;                   // RangeMaxNew2.tes from MxRangeData
    if (auto bytes = ReadIfPresent(dir, kRangeMaxSecond)) {
        second = std::move(bytes);
    } else {
        secondFrom = kRangeMaxFirst;
        auto first = ReadOldFile(dir, kRangeMaxFirst, kRangeMaxBroken);
        if (prog && !first) return;
        if (first) {
            second = RangeMaxSecondImage(first->Head(kFirstSize));
            out.Add(kRangeMaxSecond, *second);
        }
    }
    if (!out.Has(kRangeMaxFile)) {
        if (prog && !second) return;
        if (second) {
            if (second->size() < kSecondSize) throw OldFileBroken(kRangeMaxBroken, kRangeMaxSecond);
            try {
                TakeRangeMaxSecond(*second, Defaults().MxRangeData);
            } catch (const RecordError&) {
                throw OldFileBroken(kRangeMaxBroken, secondFrom);  // a real that is no number
            }
            for (auto& g : Defaults().BarGradeNames) g.clear();
            writeRange = true;
        }
    }
    if (!out.Has(kBarGradeFile)) {
        if (auto old = ReadOldFile(dir, "ReinBarType.tes", kRangeMaxBroken)) {
            RecordReader in(old->Head(20 * 11));
            for (int i = 1; i <= 20; ++i)
                Defaults().BarGradeNames[static_cast<std::size_t>(i)] = in.ReadShortString(10);
            out.Add(kBarGradeFile, BarGradeImage());
        }
    }
    if (!out.Has(kShiyoTypeFile)) {
        if (auto old = ReadOldFile(dir, "ShiyoType.tes", kShiyoBrokenMessage)) {
            try {
                out.Add(kShiyoTypeFile, RecordImage(UpgradeShiyoType(old->Head(kShiyoTypeOldSize))));
            } catch (const RecordError&) {
                old->Broken();
            }
        }
    }
    ResetBelowItemNames();
    if (!out.Has(kBelowItemFile)) {
        if (!prog) writeRange = true;
        for (auto& n : Defaults().BelowItemNames) n.clear();
        Defaults().BelowLayers = {};
        ResetBelowItemNames();
        if (prog)
            for (int i = 1; i <= 3; ++i) Defaults().BelowItemUnits[static_cast<std::size_t>(i)] = 3;
        for (std::size_t k = 1; k <= 8; ++k) {
            auto& row = Defaults().BelowLayers[k];
            row.Items[0] = 1;
            row.Items[1] = 2;
            row.Thickness[0] = k <= 5 ? Defaults().MxRangeData.LeanConcreteThickness[k - 1] : 0.05f;
            row.Thickness[1] = k <= 5 ? Defaults().MxRangeData.SubBaseThickness[k - 1] : 0.06f;
        }
        out.Add(kBelowItemFile, BelowItemImage());
    }
    if (writeRange) out.Add(kRangeMaxFile, RecordImage(Defaults().MxRangeData));
    out.Commit();
}

// Runs Convert with the tables put back when it fails.
void ConvertHeld(const fs::path& dir, bool prog) {
    HeldTables held;
    try {
        Convert(dir, prog);
    } catch (...) {
        held.Restore();
        throw;
    }
}

}  // namespace

std::string RangeMaxSecondImage(std::string_view first) {
    std::string image(first.substr(0, kFirstSize));
    image.resize(kSecondSize, '\0');
    return image;
}

void TakeRangeMaxSecond(std::string_view second, MxRangeRecord& r) {
    RecordReader in(second);
    FieldReader io(in);
    for (std::size_t i = 0; i <= 100; ++i) {
        r.DiaNames[i] = i <= 20 ? in.ReadShortString(MxRangeRecord::DiaNameCapacity) : std::string();
        if (i > 20) r.UnitWeights[i] = 0;
    }
    in.Skip(3);
    for (std::size_t i = 0; i <= 20; ++i) io.Field(r.UnitWeights[i]);
    for (std::size_t i = 0; i < 100; ++i) r.KataNames[i] = i < 5 ? in.ReadShortString(8) : std::string();
    in.Skip(3);
    io.Field(r.LeanConcreteThickness);
    io.Field(r.SubBaseThickness);
    io.Field(r.RubbleThickness);
    io.Field(r.WebBarFrom);
    io.Field(r.WebBarTo);
    io.Field(r.WebBarDia);
    io.Field(r.WebBarCount);
    io.Field(r.TieBarDia);
    io.Field(r.TieBarPitch);
    io.Field(r.JointFlags);
}

ShiyoTypeRecord UpgradeShiyoType(std::string_view old) {
    std::string image(ShiyoTypeRecord::Size, '\0');
    for (std::size_t i = 0; i < 5; ++i) CopyBytes(old, 7 * i, image, 7 * i, 7);
    for (std::size_t k = 0; k < 18; ++k) CopyBytes(old, 36 + 400 * k, image, 708 + 400 * k, 400);
    return RecordFromImage<ShiyoTypeRecord>(image);
}

void MxRangeDataConvertForData(const fs::path& workDir) { ConvertHeld(workDir, false); }

void MxRangeDataConvertForProg(const fs::path& progDir) { ConvertHeld(progDir, true); }

}  // namespace tesk
