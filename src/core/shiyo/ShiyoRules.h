#pragma once
// The rule records of the specification sheet: one fixed record per member page, grade
// column, shiyo and name page. A record is kept as its byte image, so that reserved
// bytes survive a load and save untouched and the field tables (offsets) stay the one truth
// for the window, the conversion of older files and the calculation.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"

namespace tesk {

// The member pages, in page and file-record order.
enum class ShiyoPage : int32_t {
    Footing = 1,
    BaseColumn,
    RPlate,
    GroundBeam,
    Column,
    Beam,
    Slab,
    Doma,
    Wall
};

// The member kinds, in the order of ShiyoTypeRecord. Slab and slab on grade stand the other
// way round than their pages.
enum class ShiyoKind : int32_t {
    Footing = 0,
    BaseColumn,
    Column,
    GroundBeam,
    Beam,
    RPlate,
    Doma,
    Slab,
    Wall
};

inline constexpr int kShiyoPageCount = 9;
inline constexpr int kShiyoGradeColumns = 10;  // 0 = "規格なし", 1..9 named grades
inline constexpr int kShiyoSpecCount = 5;
inline constexpr int kShiyoNamePages = 11;  // 0 = every other member, 1..10 by name
inline constexpr std::size_t kShiyoMaxRuleSize = 776;
inline constexpr const char* kNoGradeName = "規格なし";

struct ShiyoPageInfo {
    ShiyoPage page;
    ShiyoKind kind;
    std::size_t recordSize;
    const char* button;   // page button caption
    const char* section;  // section label
};

// The one table of the two orders, in page order; every conversion between them goes here.
inline constexpr std::array<ShiyoPageInfo, kShiyoPageCount> kShiyoPages{{
    {ShiyoPage::Footing, ShiyoKind::Footing, 244, "基礎", "基礎"},
    {ShiyoPage::BaseColumn, ShiyoKind::BaseColumn, 208, "基礎柱", "基礎柱"},
    {ShiyoPage::RPlate, ShiyoKind::RPlate, 300, "耐圧版", "耐圧版"},
    {ShiyoPage::GroundBeam, ShiyoKind::GroundBeam, 776, "地中梁", "地中梁"},
    {ShiyoPage::Column, ShiyoKind::Column, 232, "柱", "柱"},
    {ShiyoPage::Beam, ShiyoKind::Beam, 768, "梁", "梁"},
    {ShiyoPage::Slab, ShiyoKind::Slab, 300, "床", "床"},
    {ShiyoPage::Doma, ShiyoKind::Doma, 300, "土間(ＤＳスラブ)", "土間"},
    {ShiyoPage::Wall, ShiyoKind::Wall, 384, "壁", "壁"},
}};

constexpr const ShiyoPageInfo& PageInfo(ShiyoPage page) { return kShiyoPages[static_cast<int>(page) - 1]; }
constexpr ShiyoKind KindOfPage(ShiyoPage page) { return PageInfo(page).kind; }
constexpr ShiyoPage PageOfKind(ShiyoKind kind) {
    for (const auto& p : kShiyoPages)
        if (p.kind == kind) return p.page;
    return ShiyoPage::Footing;  // not reached: every kind has a page
}
constexpr bool IsBeamPage(ShiyoPage page) { return page == ShiyoPage::GroundBeam || page == ShiyoPage::Beam; }
constexpr bool IsSlabPage(ShiyoPage page) {
    return page == ShiyoPage::RPlate || page == ShiyoPage::Slab || page == ShiyoPage::Doma;
}
constexpr int PageIndex(ShiyoPage page) { return static_cast<int>(page) - 1; }
constexpr ShiyoPage PageAt(int index) { return static_cast<ShiyoPage>(index + 1); }

// Bytes of the nine records of one (grade column, spec, name page) group.
inline constexpr std::size_t kShiyoGroupSize = 3512;
inline constexpr int kShiyoGroupCount = kShiyoGradeColumns * kShiyoSpecCount * kShiyoNamePages;

// Field offsets. Texts are string[10] (11 bytes) unless noted.
namespace shiyo_field {
inline constexpr std::size_t GradeName = 0;
inline constexpr std::size_t WeldFromRow = 12;  // int32
inline constexpr std::size_t Lap = 16;
inline constexpr std::size_t Hook = 27;
}  // namespace shiyo_field

struct FootingFields {
    static constexpr std::size_t LeanMargin = 40, GravelMargin = 44, RubbleMargin = 48;  // real32
    static constexpr std::size_t Extra = 52;  // six texts: base X, base Y, skirt X, skirt Y, diagonal, hoop
    static constexpr std::size_t HookFlags = 228;  // six flags, same order
    static constexpr std::size_t Cover = 240;      // real32: side cover in column 0, bottom cover in column 1
};

struct BaseColumnFields {
    static constexpr std::size_t Margin = 40;   // real32
    static constexpr std::size_t OldText = 44;  // kept as loaded
    static constexpr std::size_t ExtraMain = 55, ExtraSub = 66;
    static constexpr std::size_t HookMain = 187, HookSub = 188;
    static constexpr std::size_t Cover = 192;          // real32
    static constexpr std::size_t JointChoice = 196;    // int32, page value
    static constexpr std::size_t StopAtFooting = 200;  // flag, page value
};

struct ColumnFields {
    static constexpr std::size_t FootExtension = 38, HeadExtension = 49;
    static constexpr std::size_t ExtraMain = 60, ExtraSub = 71;
    static constexpr std::size_t HookMain = 192, HookSub = 193;
    static constexpr std::size_t NoFloorJoint = 194, StudHeight = 195;  // page values
    static constexpr std::size_t StudUpper = 196, StudLower = 207;
    static constexpr std::size_t Cover = 220;                               // real32
    static constexpr std::size_t TopStopAtBeam = 224, TopStopLowest = 225;  // page values
};

// Ground beam and beam share a structure at different offsets.
struct BeamFields {
    std::size_t webLap = 38;
    std::size_t leanMargin, gravelMargin;              // real32, ground beam only (0 = none)
    std::size_t cover;                                 // real32
    std::size_t anchor;                                // 22 main-bar texts, then 22 top-bar texts
    std::size_t extra;                                 // three texts: end top, middle top, web
    std::size_t range;                                 // six range texts
    std::size_t hookFlags;                             // ten flags
    std::size_t topSameAsMain, fullAnchor, noStagger;  // page values
    static constexpr int AnchorCount = 22;
    static constexpr std::size_t TopBarOffset = 242;
};
inline constexpr BeamFields kGroundBeamFields{38, 52, 56, 60, 64, 548, 581, 757, 767, 768, 769};
inline constexpr BeamFields kBeamFields{38, 0, 0, 756, 49, 533, 566, 742, 752, 753, 760};
// The anchorage text i shown in member-grid row 8 + k of the beam pages (rows are not in
// offset order).
inline constexpr std::array<int, BeamFields::AnchorCount> kBeamAnchorOfRow{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 11, 15, 12, 16, 13, 17, 18, 19, 20, 21};
constexpr const BeamFields& BeamFieldsOf(ShiyoPage page) {
    return page == ShiyoPage::GroundBeam ? kGroundBeamFields : kBeamFields;
}

// Pressure slab, slab and slab on grade.
struct SlabFields {
    static constexpr std::size_t ExtraTop = 27;
    static constexpr std::size_t UpperOuter = 38, LowerOuter = 49;
    static constexpr std::size_t UpperGS = 60, LowerGS = 71, UpperBS = 82, LowerBS = 93;
    static constexpr std::size_t UpperCantilever = 126, LowerCantilever = 137;
    static constexpr std::size_t UpperInner = 174, LowerInner = 185;
    static constexpr std::size_t LayoutDistance = 196;      // page value
    static constexpr std::size_t Flags = 284;               // four flags 284..287
    static constexpr std::size_t Cover = 288;               // real32, not read by the calculation
    static constexpr std::size_t LayoutFromDistance = 292;  // page value
};

struct WallFields {
    static constexpr std::size_t LapVertical = 16, LapHorizontal = 27;
    static constexpr std::size_t PressureLapVertical = 38, PressureLapHorizontal = 49;
    static constexpr std::size_t LeanMargin = 60, GravelMargin = 64;  // real32
    static constexpr std::size_t Anchor = 68;  // twelve texts 68..189, outer and inner faces
    static constexpr std::size_t FreeEnd = 200;
    static constexpr std::size_t Opening = 211;  // three texts: vertical, horizontal, diagonal
    static constexpr std::size_t Taper = 244;
    static constexpr std::size_t UDiaVertical = 255, UPitchVertical = 266, ULengthVertical = 277;
    static constexpr std::size_t UDiaHorizontal = 288, UPitchHorizontal = 299, ULengthHorizontal = 310;
    static constexpr std::size_t UOpenings = 321;  // five "1"/"0" characters
    static constexpr std::size_t Options = 365;    // three flags, page values
    static constexpr std::size_t Cover = 368;      // real32
    static constexpr std::size_t UMode = 372;      // int32
};

// One rule record of any page: its byte image of the page's size.
class ShiyoRule {
  public:
    static constexpr std::size_t TextCapacity = 10;

    ShiyoRule() = default;
    explicit ShiyoRule(ShiyoPage page)
        : page_(page), size_(static_cast<uint16_t>(PageInfo(page).recordSize)) {}

    ShiyoPage Page() const { return page_; }
    std::size_t Size() const { return size_; }

    // A short string of the given capacity at the offset, as UTF-8.
    std::string Text(std::size_t offset, std::size_t capacity = TextCapacity) const;
    // Stores the text cut to the capacity on a character boundary; the rest of the field is zero.
    void SetText(std::size_t offset, std::string_view utf8, std::size_t capacity = TextCapacity);
    // Text(offset).empty() without converting the text.
    bool TextEmpty(std::size_t offset) const {
        Need(offset, 1);
        return bytes_[offset] == 0;
    }
    // SetText(to, Text(from)); an ASCII text, which reads and writes as itself, is copied as it
    // stands.
    void CopyText(std::size_t from, std::size_t to, std::size_t capacity = TextCapacity);
    // CopyText(from, to) when the text at `to` is empty; an empty text at `from` leaves the
    // field zero without a copy: a reader of the middle generation fills thousands of them.
    void FillEmptyText(std::size_t from, std::size_t to, std::size_t capacity = TextCapacity);
    int32_t Int(std::size_t offset) const;
    void SetInt(std::size_t offset, int32_t v);
    float Real(std::size_t offset) const;
    void SetReal(std::size_t offset, float v);
    uint8_t Flag(std::size_t offset) const;
    void SetFlag(std::size_t offset, uint8_t v);

    std::string GradeName() const { return Text(shiyo_field::GradeName); }
    // Unchecked: every page's record holds the field.
    int32_t WeldFromRow() const {
        int32_t v;
        std::memcpy(&v, bytes_.data() + shiyo_field::WeldFromRow, sizeof v);
        return v;
    }

    // The raw bytes of the record (Size() of them).
    std::string_view Bytes() const;
    // Exactly Size() bytes; a real that is not a number throws RecordError and leaves the
    // record as it was.
    void SetBytes(std::string_view bytes);
    // SetBytes of the Size() bytes at `bytes`: a sheet read sets thousands of rules.
    void SetImage(const char* bytes) {
        if (!RealsFinite(bytes)) ThrowNotFinite(bytes);
        std::memcpy(bytes_.data(), bytes, size_);
    }
    // SetImage of an image whose reals the caller has found finite: a reader checks a whole
    // group of records at once.
    void SetCheckedImage(const char* bytes) { std::memcpy(bytes_.data(), bytes, size_); }
    // The offsets of the real fields of the page's record, four of them: a page with fewer
    // repeats one.
    static constexpr const uint16_t (&RealFields(ShiyoPage page))[4] { return kRealFields[PageIndex(page)]; }
    // Sets the record to what `fill` writes into its zeroed image of Size() bytes; a real that
    // is not a number throws RecordError and leaves the record empty.
    template <class Fill>
    void FillImage(Fill&& fill) {
        Clear();
        fill(bytes_.data());
        if (!RealsFinite(bytes_.data())) {
            const auto image = bytes_;
            Clear();
            ThrowNotFinite(image.data());
        }
    }
    // The bytes past the page's size are never set.
    void Clear() { std::memset(bytes_.data(), 0, Size()); }

    void Write(RecordWriter& out) const;

    bool operator==(const ShiyoRule&) const = default;

  private:
    // Inline: every field access of every rule read passes here.
    void Need(std::size_t offset, std::size_t width) const {
        if (offset + width > Size()) ThrowBeyond(offset);
    }
    [[noreturn]] void ThrowBeyond(std::size_t offset) const;
    // The real fields of each page, four of them: a page with fewer repeats one, so that the
    // check is the same four tests for every rule.
    static constexpr uint16_t kRealFields[kShiyoPageCount][4] = {
        {FootingFields::LeanMargin, FootingFields::GravelMargin, FootingFields::RubbleMargin,
         FootingFields::Cover},
        {BaseColumnFields::Margin, BaseColumnFields::Cover, BaseColumnFields::Cover, BaseColumnFields::Cover},
        {SlabFields::Cover, SlabFields::Cover, SlabFields::Cover, SlabFields::Cover},
        {kGroundBeamFields.leanMargin, kGroundBeamFields.gravelMargin, kGroundBeamFields.cover,
         kGroundBeamFields.cover},
        {ColumnFields::Cover, ColumnFields::Cover, ColumnFields::Cover, ColumnFields::Cover},
        {kBeamFields.cover, kBeamFields.cover, kBeamFields.cover, kBeamFields.cover},
        {SlabFields::Cover, SlabFields::Cover, SlabFields::Cover, SlabFields::Cover},
        {SlabFields::Cover, SlabFields::Cover, SlabFields::Cover, SlabFields::Cover},
        {WallFields::LeanMargin, WallFields::GravelMargin, WallFields::Cover, WallFields::Cover},
    };
    bool RealsFinite(const void* image) const {
        const uint16_t* at = kRealFields[PageIndex(page_)];
        const auto finite = [image](uint16_t offset) {
            float v;
            std::memcpy(&v, static_cast<const char*>(image) + offset, sizeof v);
            return std::isfinite(v);
        };
        // Spelled out: a loop would add a test of its own for every rule.
        return finite(at[0]) && finite(at[1]) && finite(at[2]) && finite(at[3]);
    }
    // The record stream's own error for the first real of the image that is not a number.
    [[noreturn]] void ThrowNotFinite(const void* image) const;

    // On 16 bytes, in every array of rules: a sheet read copies thousands of images from the
    // file.
    alignas(16) std::array<uint8_t, kShiyoMaxRuleSize> bytes_{};
    ShiyoPage page_ = ShiyoPage::Footing;
    // Looked up once: every field access reads it.
    uint16_t size_ = static_cast<uint16_t>(PageInfo(ShiyoPage::Footing).recordSize);
};

// The designated name of a name page: string[11] in a 12-byte slot.
inline constexpr std::size_t kShiyoPageNameSize = 12;
inline constexpr std::size_t kShiyoPageNameCapacity = 11;

// Every rule record and every name-page name of the nine pages.
class ShiyoRuleStore {
  public:
    ShiyoRuleStore();

    ShiyoRule& At(ShiyoPage page, int grade, int spec, int namePage);
    const ShiyoRule& At(ShiyoPage page, int grade, int spec, int namePage) const;
    // The kShiyoGroupCount rules of a page, in the file order of their (grade column, spec,
    // name page) groups: for the readers, which walk every group.
    ShiyoRule* PageRules(ShiyoPage page) {
        return rules_.data() + static_cast<std::ptrdiff_t>(PageIndex(page)) * kShiyoGroupCount;
    }

    // The rules of one group, kShiyoGroupCount apart: GroupRules(group)[PageIndex(page) *
    // kShiyoGroupCount] is PageRules(page)[group], so that a reader finds every rule of a
    // group from one place.
    ShiyoRule* GroupRules(int group) { return rules_.data() + group; }

    std::string& PageName(ShiyoPage page, int spec, int namePage);
    const std::string& PageName(ShiyoPage page, int spec, int namePage) const;

    // Empties every rule record; the page names stay.
    void ClearRules();

    bool operator==(const ShiyoRuleStore&) const = default;

  private:
    static std::size_t RuleIndex(ShiyoPage page, int grade, int spec, int namePage);
    static std::size_t NameIndex(ShiyoPage page, int spec, int namePage);

    std::vector<ShiyoRule> rules_;
    std::vector<std::string> names_;
};

}  // namespace tesk
