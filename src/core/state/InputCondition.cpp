#include "core/state/InputCondition.h"

#include <algorithm>

#include "core/base/Files.h"
#include "core/state/ProjectState.h"

namespace tesk {

template <class IO>
void InpCondRecord::Fields(IO& io) {
    io.Field(AdjustBeamTops);
    io.Field(RedrawEachInput);
    io.Field(Flags);
    io.Field(Reserved);
    io.Field(Values1);
    io.Field(OutlineReal);
    io.Field(Values2);
}

void InpCondRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void InpCondRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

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
    InpCondRecord read;
    try {
        read.Read(in);
    } catch (const RecordError&) {
        return;  // a real that is no number: the defaults stand
    }
    Settings().InpCondData = read;
}

void WriteInputCondition(const std::filesystem::path& progDir) {
    RecordWriter out;
    Settings().InpCondData.Write(out);
    WriteFileAtomic(ResolveFileNoCase(progDir, kInputConditionFileName), out.Bytes());
}

}  // namespace tesk
