#include "core/state/InputCondition.h"

#include <algorithm>

#include "core/base/Files.h"
#include "core/state/ProjectState.h"

namespace tesk {

void InpCondRecord::Read(RecordReader& in) {
    AdjustBeamTops = in.ReadByte();
    RedrawEachInput = in.ReadByte();
    for (auto& f : Flags) f = in.ReadByte();
    for (auto& b : Reserved) b = in.ReadByte();
    for (auto& v : Values1) v = in.ReadInt32();
    OutlineReal = in.ReadSingle();
    for (auto& v : Values2) v = in.ReadInt32();
}

void InpCondRecord::Write(RecordWriter& out) const {
    out.WriteByte(AdjustBeamTops);
    out.WriteByte(RedrawEachInput);
    for (auto f : Flags) out.WriteByte(f);
    for (auto b : Reserved) out.WriteByte(b);
    for (auto v : Values1) out.WriteInt32(v);
    out.WriteSingle(OutlineReal);
    for (auto v : Values2) out.WriteInt32(v);
}

void ReadInputCondition(const std::filesystem::path& progDir) {
    Settings().InpCondData = InpCondRecord{};
    auto path = FindFileNoCase(progDir, kInputConditionFileName);
    if (!path) return;
    auto file = TryReadWholeFile(*path);
    if (!file) return;
    RecordWriter defaults;
    Settings().InpCondData.Write(defaults);
    std::string bytes = defaults.Take();
    std::copy_n(file->begin(), std::min(file->size(), bytes.size()), bytes.begin());
    RecordReader in(bytes);
    Settings().InpCondData.Read(in);
}

void WriteInputCondition(const std::filesystem::path& progDir) {
    RecordWriter out;
    Settings().InpCondData.Write(out);
    WriteFileAtomic(ResolveFileNoCase(progDir, kInputConditionFileName), out.Bytes());
}

}  // namespace tesk
