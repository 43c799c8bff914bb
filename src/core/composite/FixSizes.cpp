#include "core/composite/FixSizes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/plan/FszFiles.h"

namespace tesk {

namespace {

// An empty text or one that is not a number gives 0.
float SizeOf(const FszStr<6>& text) { return static_cast<float>(ParseReal(text.Text()).value_or(0)); }

using Outline = std::vector<std::pair<float, float>>;

// The outline of a shape kind round the centre; empty for a kind outside 1..16.
Outline ShapeOutline(int kind, float a, float b, float c, float d, float e) {
    const float hw = a / 2, hh = b / 2;
    switch (kind) {
        case 1:
            return {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        case 2:
            return {{-hw, -hh}, {-hw, hh - d}, {-hw + c, hh - d}, {-hw + c, hh}, {hw, hh}, {hw, -hh}};
        case 3:
            return {{-hw, -hh}, {-hw, hh}, {hw - c, hh}, {hw - c, hh - d}, {hw, hh - d}, {hw, -hh}};
        case 4:
            return {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh + d}, {hw - c, -hh + d}, {hw - c, -hh}};
        case 5:
            return {{-hw, -hh + d}, {-hw, hh}, {hw, hh}, {hw, -hh}, {-hw + c, -hh}, {-hw + c, -hh + d}};
        case 6:
            return {{-hw, -hh},         {-hw, hh},          {hw, hh},
                    {hw, -hh},          {-hw + e + c, -hh}, {-hw + e + c, -hh + d},
                    {-hw + e, -hh + d}, {-hw + e, -hh}};
        case 7:
            return {{-hw, -hh},        {-hw, hh},     {hw, hh}, {hw, -hh + e + d}, {hw - c, -hh + e + d},
                    {hw - c, -hh + e}, {hw, -hh + e}, {hw, -hh}};
        case 8:
            return {{-hw, -hh},        {-hw, hh}, {-hw + e, hh}, {-hw + e, hh - d}, {-hw + e + c, hh - d},
                    {-hw + e + c, hh}, {hw, hh},  {hw, -hh}};
        case 9:
            return {{-hw, -hh},         {-hw, -hh + e}, {-hw + c, -hh + e}, {-hw + c, -hh + e + d},
                    {-hw, -hh + e + d}, {-hw, hh},      {hw, hh},           {hw, -hh}};
        case 10:
            return {{-hw, -hh + e}, {-hw, -hh + e + d}, {-hw + c, -hh + e + d}, {-hw + c, hh},
                    {hw, hh},       {hw, -hh},          {-hw + c, -hh},         {-hw + c, -hh + e}};
        case 11:
            return {{-hw, -hh + d},         {-hw, hh},          {hw, hh},       {hw, -hh + d},
                    {-hw + e + c, -hh + d}, {-hw + e + c, -hh}, {-hw + e, -hh}, {-hw + e, -hh + d}};
        case 12:
            return {{-hw, -hh},        {-hw, hh},     {hw - c, hh},      {hw - c, -hh + e + d},
                    {hw, -hh + e + d}, {hw, -hh + e}, {hw - c, -hh + e}, {hw - c, -hh}};
        case 13:
            return {{-hw, -hh},        {-hw, hh - d},         {-hw + e, hh - d}, {-hw + e, hh},
                    {-hw + e + c, hh}, {-hw + e + c, hh - d}, {hw, hh - d},      {hw, -hh}};
        case 14: {
            const float k = (b + c) / 2;
            return {{-hw, -k + c}, {-hw, k}, {hw, k}, {hw, -k + c}, {0, -k}};
        }
        case 15:
            return {{-a, -a}, {-a, a}, {a, a}, {a, -a}};
        case 16:
            return {{-hw, hh}, {hw, hh}, {0, -hh}};
        default:
            return {};
    }
}

void BuildFixtureShape(FixSizeRecord& r) {
    const float a = SizeOf(r.Sizes[0]), b = SizeOf(r.Sizes[1]), c = SizeOf(r.Sizes[2]);
    const float d = SizeOf(r.Sizes[3]), e = SizeOf(r.Sizes[4]);
    r.First = 0;
    r.ShapeKind = ParseInt32(r.Shape.Text()).value_or(0);
    r.Name = r.TypeName;
    const Outline points = ShapeOutline(r.ShapeKind, a, b, c, d, e);
    if (points.empty()) return;
    r.PointCount = static_cast<int32_t>(points.size());
    r.MinX = r.MinY = 9999;
    r.MaxX = r.MaxY = -9999;
    for (std::size_t i = 0; i < points.size(); ++i) {
        r.X[i] = points[i].first;
        r.Y[i] = points[i].second;
        r.MinX = std::min(r.MinX, r.X[i]);
        r.MaxX = std::max(r.MaxX, r.X[i]);
        r.MinY = std::min(r.MinY, r.Y[i]);
        r.MaxY = std::max(r.MaxY, r.Y[i]);
    }
    if (r.ShapeKind == 14 && c != 0) {  // the lower side: an arc of rise c
        const float radius = ((a / 2) * (a / 2) + c * c) / (2 * c);
        r.X[6] = 0;
        r.Y[6] = -(b + c) / 2 + radius;
        r.X[7] = radius;
    }
}

}  // namespace

void BuildTypeFixSizes(std::vector<FixSizeRecord>& list, const std::vector<TategRecord>& types,
                       const std::vector<TategWallGName>& wallBeams) {
    list.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const TategRecord& t = types[i];
        FixSizeRecord& r = list.emplace_back();
        r.Name.Set(t.Name);
        r.TypeName.Set(t.Name);
        r.Shape.Set(t.Shape);
        for (std::size_t k = 0; k < r.Sizes.size(); ++k) r.Sizes[k].Set(t.Sizes[k]);
        if (i < wallBeams.size()) r.WallBeamName.Set(wallBeams[i].Name);
        r.HalfWidth = SizeOf(r.Sizes[0]) / 2;
        r.HalfHeight = r.Sizes[1].Empty() ? r.HalfWidth : SizeOf(r.Sizes[1]) / 2;
    }
}

bool LoadFixSizes(std::vector<FixSizeRecord>& list, int32_t& savedCount,
                  const std::vector<TategRecord>& types, const std::vector<TategWallGName>& wallBeams,
                  const std::filesystem::path& workDir) {
    BuildTypeFixSizes(list, types, wallBeams);
    savedCount = 0;
    const auto bytes = ReadIfPresent(workDir, kComplexFixSizeFile);
    if (!bytes) return true;
    FixSizeFile file;
    try {
        file = ReadFixSizeFile(*bytes);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
        return false;
    }
    savedCount = file.SavedCount;
    std::ranges::copy(FreeOpenings(file), std::back_inserter(list));
    return true;
}

void SaveFixSizes(const std::vector<FixSizeRecord>& list, int32_t typeCount,
                  const std::filesystem::path& workDir) {
    FixSizeFile file;
    file.SavedCount = typeCount;
    std::copy_if(list.begin(), list.end(), std::back_inserter(file.Records),
                 [](const FixSizeRecord& r) { return !r.Placeholder; });
    WriteFileAtomic(workDir / kComplexFixSizeFile, FixSizeFileImage(file));
}

void BuildFixtureShapes(std::vector<FixSizeRecord>& list) {
    for (FixSizeRecord& r : list) BuildFixtureShape(r);
}

namespace {

constexpr float kFullWallSize = 8888;  // the wall's whole length or height

std::string OpeningQuestion(const std::string& name) {
    return "建具ﾘｽﾄに登録されていない" + name + "が配置されています。抹消していいですか？" + "\r\n" + "\r\n" +
           "抹消しない場合、建具開口で登録してから、再度、複合部材の作業をはじめてください。";
}

bool HasAny(std::string_view s, std::string_view letters) {
    return s.find_first_of(letters) != std::string_view::npos;
}

// A free-size part: the wall's full size for W or H, else its number (0 when there is none).
float FreePart(std::string_view part) {
    if (HasAny(part, "WwHh")) return kFullWallSize;
    return static_cast<float>(ParseReal(part).value_or(0));
}

// Three decimals, "0" for zero, cut to six characters.
std::string SizeText(float v) {
    const std::string t = FloatToStr3(v);
    return t == "0.000" ? "0" : t.substr(0, 6);
}

// A rectangle of the width and height round the centre, shape 1.
FixSizeRecord Rectangle(const std::string& name, const std::string& width, const std::string& height) {
    FixSizeRecord r;
    r.TypeName.Set(name);
    r.Shape.Set("1");
    r.Sizes[0].Set(width);
    r.Sizes[1].Set(height);
    BuildFixtureShape(r);
    r.HalfWidth = r.MaxX;
    r.HalfHeight = r.MaxY;
    return r;
}

// "Fx" + the entry count, or the next number when a kept free opening has that name already.
std::string FreeOpeningName(const std::vector<FixSizeRecord>& sizes) {
    for (std::size_t n = sizes.size();; ++n) {
        const std::string name = "Fx" + std::to_string(n);
        if (std::none_of(sizes.begin(), sizes.end(), [&](const FixSizeRecord& r) { return r.Name == name; }))
            return name;
    }
}

// Whether the opening stays; it may take the name of a matching or new free opening.
bool CheckOpening(FixRecord& fix, std::vector<FixSizeRecord>& sizes) {
    const std::string name = OpeningTypeName(fix);
    auto named = [&](const FixSizeRecord& r) { return r.Name == name; };
    if (std::any_of(sizes.begin(), sizes.end(), named)) return true;
    const auto star = name.find('*');
    if (star == std::string::npos) {
        if (name.empty() || Messages().Ask(OpeningQuestion(name), MsgButtons::YesNo) == MsgResult::Yes)
            return false;
        FixSizeRecord& standIn = sizes.emplace_back(Rectangle(name, "10000", "10000"));
        standIn.Placeholder = true;
        return true;
    }
    std::string_view first = std::string_view(name).substr(0, star),
                     second = std::string_view(name).substr(star + 1);
    float w = FreePart(first), h = FreePart(second);
    if (HasAny(first, "Hh") || HasAny(second, "Ww")) std::swap(w, h);
    const std::string width = SizeText(w), height = SizeText(h);
    const auto same = std::find_if(sizes.begin(), sizes.end(), [&](const FixSizeRecord& r) {
        return r.Shape == "1" && r.Sizes[0] == width && r.Sizes[1] == height;
    });
    // A new entry may move the list: its place is taken once it is there.
    const auto at = same != sizes.end() ? static_cast<std::size_t>(same - sizes.begin())
                                        : static_cast<std::size_t>(AddFreeOpening(sizes, width, height));
    SetOpeningTypeName(fix, sizes[at].Name.Text());
    return true;
}

}  // namespace

int32_t AddFreeOpening(std::vector<FixSizeRecord>& sizes, const std::string& width,
                       const std::string& height) {
    sizes.push_back(Rectangle(FreeOpeningName(sizes), width, height));
    return static_cast<int32_t>(sizes.size()) - 1;
}

void CheckPlacedOpenings(PerFloor<FixRecord>& fixLists, int floorCount, std::vector<FixSizeRecord>& sizes) {
    for (int f = 1; f <= std::min(floorCount, kMaxFloors); ++f) {
        std::vector<FixRecord> kept;
        for (FixRecord& fix : fixLists[static_cast<std::size_t>(f)])
            if (CheckOpening(fix, sizes)) kept.push_back(fix);
        fixLists[static_cast<std::size_t>(f)] = std::move(kept);
    }
}

int32_t FindFixSizeIndex(const std::vector<FixSizeRecord>& sizes, std::string_view name) {
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].Name.Text() == name) return static_cast<int32_t>(i);
    return -1;
}

const FixSizeRecord* RegisteredFixSize(const std::vector<FixSizeRecord>& sizes, std::string_view name) {
    const int32_t k = FindFixSizeIndex(sizes, name);
    if (k < 0 || sizes[static_cast<std::size_t>(k)].Placeholder) return nullptr;
    return &sizes[static_cast<std::size_t>(k)];
}

}  // namespace tesk
