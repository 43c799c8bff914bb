#include "core/project/InputDefaults.h"

#include <optional>
#include <string>

#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/state/Global.h"

namespace tesk {
namespace {

// The file's bytes when it exists and holds at least `size` bytes.
std::optional<std::string> ReadAtLeast(const std::filesystem::path& folder, const char* name,
                                       std::size_t size) {
    auto path = FindFileNoCase(folder, name);
    if (!path) return std::nullopt;
    auto bytes = TryReadWholeFile(*path);
    if (!bytes || bytes->size() < size) return std::nullopt;
    return bytes;
}

constexpr std::size_t kBarGradeSize = 100 * 11;
constexpr std::size_t kBelowItemSize = 10 * 11 + 10 * 4 + 15 * BelowLayerRecord::Size;
constexpr std::size_t kJointStringSize = 3 * 6;

std::string RangeMaxBytes() {
    RecordWriter out;
    Defaults().MxRangeData.Write(out);
    return out.Take();
}

// The fields of the files, for reading and writing.
template <class IO>
void BarGradeFields(IO& io) {
    for (int i = 1; i <= 100; ++i) io.ShortString(Defaults().BarGradeNames[i], 10);
}

template <class IO>
void BelowItemFields(IO& io) {
    for (int i = 1; i <= 10; ++i) io.ShortString(Defaults().BelowItemNames[i], 10);
    for (int i = 1; i <= 10; ++i) io.Field(Defaults().BelowItemUnits[i]);
    for (int i = 1; i <= 15; ++i) io.Field(Defaults().BelowLayers[i]);
}

template <class IO>
void JointStringFields(IO& io) {
    for (auto* s : {&Defaults().JointDiaLimit, &Defaults().JointPitchSmall, &Defaults().JointPitchLarge})
        io.ShortString(*s, 5);
}

// False, with the defaults as they were, when a real in the bytes is no number: such a file
// is taken as a short one.
template <void (*Fields)(FieldReader&)>
bool ReadFileFields(const std::string& bytes) {
    const InputDefaultsState kept = Defaults();
    try {
        RecordReader in(bytes);
        FieldReader io(in);
        Fields(io);
    } catch (const RecordError&) {
        Defaults() = kept;
        return false;
    }
    return true;
}

template <void (*Fields)(FieldWriter&)>
std::string FileFieldBytes() {
    RecordWriter out;
    FieldWriter io(out);
    Fields(io);
    return out.Take();
}

}  // namespace

bool ReadRangeMax(const std::filesystem::path& folder) {
    auto bytes = ReadAtLeast(folder, kRangeMaxFile, MxRangeRecord::Size);
    if (!bytes) return false;
    MxRangeRecord read;
    try {
        RecordReader in(*bytes);
        read.Read(in);
    } catch (const RecordError&) {
        return false;  // a real that is no number: as a short file
    }
    Defaults().MxRangeData = read;
    return true;
}

bool ReadBarGrades(const std::filesystem::path& folder) {
    auto bytes = ReadAtLeast(folder, kBarGradeFile, kBarGradeSize);
    if (!bytes) return false;
    return ReadFileFields<BarGradeFields>(*bytes);
}

bool ReadBelowItems(const std::filesystem::path& folder) {
    auto bytes = ReadAtLeast(folder, kBelowItemFile, kBelowItemSize);
    if (!bytes) return false;
    return ReadFileFields<BelowItemFields>(*bytes);
}

bool ReadZatsuNames(const std::filesystem::path& folder) {
    auto bytes = ReadAtLeast(folder, kZatsuNameFile, 3 * 11);
    if (!bytes) return false;
    RecordReader in(*bytes);
    for (auto& name : Defaults().ZatsuNames) name = in.ReadShortString(10);
    return true;
}

bool ReadJointString(const std::filesystem::path& folder) {
    auto bytes = ReadAtLeast(folder, kJointStringFile, kJointStringSize);
    if (!bytes) return false;
    return ReadFileFields<JointStringFields>(*bytes);
}

void WriteInputDefaults(const std::filesystem::path& folder) {
    AtomicFileSet files;
    AddInputDefaults(files, folder);
    files.Commit();
}

void AddInputDefaults(AtomicFileSet& files, const std::filesystem::path& folder) {
    files.Add(ResolveFileNoCase(folder, kRangeMaxFile), RangeMaxBytes());
    files.Add(ResolveFileNoCase(folder, kBarGradeFile), BarGradeImage());
    files.Add(ResolveFileNoCase(folder, kBelowItemFile), BelowItemImage());
}

std::string BelowItemImage() { return FileFieldBytes<BelowItemFields>(); }
std::string BarGradeImage() { return FileFieldBytes<BarGradeFields>(); }

void WriteJointString(const std::filesystem::path& folder) {
    WriteFileAtomic(ResolveFileNoCase(folder, kJointStringFile), FileFieldBytes<JointStringFields>());
}

void WriteZatsuNames(const std::filesystem::path& folder) {
    RecordWriter out;
    for (const auto& name : Defaults().ZatsuNames) out.WriteShortString(name, 10);
    WriteFileAtomic(ResolveFileNoCase(folder, kZatsuNameFile), out.Bytes());
}

void SetMxRangeDefaults() {
    static const char* const dia[] = {"   ", "D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35"};
    static const float weight[] = {0, 0.56f, 0.995f, 1.56f, 2.25f, 3.04f, 3.98f, 5.04f, 6.23f, 7.51f};
    static const char* const kata[] = {"普通型枠", "曲面型枠", "打放型枠", "型枠Ａ＊", "型枠Ｂ＊"};
    for (int i = 0; i < 10; ++i) {
        Defaults().MxRangeData.DiaNames[i] = dia[i];
        Defaults().MxRangeData.UnitWeights[i] = weight[i];
    }
    for (int i = 0; i < 5; ++i) Defaults().MxRangeData.KataNames[i] = kata[i];
    Defaults().MxRangeData.LeanConcreteThickness.fill(0.05f);
    Defaults().MxRangeData.SubBaseThickness.fill(0.05f);
    Defaults().MxRangeData.RubbleThickness = 0;
    Defaults().MxRangeData.JointFlags.fill(0);
}

void ResetBelowItemNames() {
    Defaults().BelowItemNames[1] = "捨コン";
    Defaults().BelowItemNames[2] = "地業";
    Defaults().BelowItemNames[3] = "ﾗｯﾌﾟﾙ";
    for (int i = 4; i <= 10; ++i) Defaults().BelowItemNames[i].clear();
}

}  // namespace tesk
