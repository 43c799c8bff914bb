#pragma once
// Member lists of the two older generations brought up to the current files, with the
// companion files the second generation added. Each step leaves a project alone that has the
// newest file it would write, writes its new files as one set and never touches an old file;
// a broken old file refuses the whole step (OldFileBroken) before anything is written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/MxRangeRecord.h"

namespace tesk {

// The current record image (of the kind's current size) of a first-generation list record
// of kind kLstFooting .. kLstWall.
std::string UpgradeLstImage(int32_t kind, std::string_view old);

// The 580-byte void part that the second generation gave each slab and pressure slab, from the
// slab's own current record.
std::string SlabVoidPartImage(std::string_view slab);

// Below-member locations for second-generation records, which held the lean-concrete and
// sub-base thicknesses in place of the location: each kind's home row of the location table
// takes its first record's pair, and other pairs share the extra rows 6..15.
class BelowLocator {
  public:
    explicit BelowLocator(const std::array<BelowLayerRecord, 16>& layers) : layers_(layers) {}
    // The next records are of a new kind.
    void StartKind() { first_ = true; }
    // The location of a record of the kind whose home row is `home`; nullopt when it needs a
    // new extra row and all ten are taken.
    std::optional<int32_t> Locate(int32_t home, bool footing, float lean, float subBase);
    // Rows without a third thickness lose their third item.
    void ClearEmptyThirdLayers();
    const std::array<BelowLayerRecord, 16>& Layers() const { return layers_; }
    int32_t OtherCount() const { return otherCount_; }

  private:
    void SetRow(int32_t row, bool footing, float lean, float subBase);
    std::array<BelowLayerRecord, 16> layers_;
    int32_t otherCount_ = 0;
    bool first_ = true;
    float firstLean_ = 0, firstSubBase_ = 0;
};

inline constexpr const char* kBelowConvertFailed = "地業、捨てコンの変換がうまくいきませんでした";

// The file steps, in the order they run; each works in the work folder `dir`.
void LstDataConvertToNew(const std::filesystem::path& dir);
void HoopLstDataConvert(const std::filesystem::path& dir);
void SlabVoidLstDataConvert(const std::filesystem::path& dir);
void RPlateVoidLstDataConvert(const std::filesystem::path& dir);
// Also writes RangeBelowItem.tes from the tables and takes the new location rows into
// BelowLayers once its files are in place.
void LstDataConvertToNew2(const std::filesystem::path& dir);

}  // namespace tesk
