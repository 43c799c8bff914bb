// The calculation's records and the composite files: the first byte picks the reader, the rest
// is the file. Every reader either refuses the bytes or gives records that write back.
#include <memory>

#include "FuzzSupport.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CompositeFiles.h"
#include "core/plan/ComplexFileRecords.h"

namespace {

using namespace tesk;

template <class R>
void Counted(std::string_view file) {
    CountedRecordsImage(ReadCountedRecords<R>(file));
}

template <class R>
void Whole(std::string_view file) {
    auto r = std::make_unique<R>();
    RecordReader in(file);
    r->Read(in);
    RecordImage(*r);
}

template <class R>
void Settings(std::string_view file) {
    R r;
    ReadSettings(file, r);
    RecordImage(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view file = tesk::fuzz::Bytes(data, size).substr(1);
    try {
        switch (data[0] % 20) {
            case 0:
                Counted<MemoBlock>(file);
                break;
            case 1:
                Counted<MemberSubRecord>(file);
                break;
            case 2:
                Counted<MemberTotalRecord>(file);
                break;
            case 3:
                Counted<Level1Record>(file);
                break;
            case 4:
                Counted<Level2Record>(file);
                break;
            case 5:
                Whole<BukkenMainRecord>(file);
                break;
            case 6:
                Whole<ResultOut4Record>(file);
                break;
            case 7:
                Settings<CalcConditionRecord>(file);
                break;
            case 8:
                Settings<CalcCondition2Record>(file);
                break;
            case 9:
                Settings<ZatsuOptionRecord>(file);
                break;
            case 10:
                Settings<GAncCon2Record>(file);
                break;
            case 11: {
                GAncCon2Record g;
                ReadOldGAncCon(file, g);
                break;
            }
            case 12:
                Settings<GasStringTable>(file);
                break;
            case 13:
                Counted<MashiconRecord>(file);
                break;
            case 14:
                Counted<SlitRecord>(file);
                break;
            case 15:
                FixSizeFileImage(ReadFixSizeFile(file));
                break;
            case 16:
                SlitPatternsImage(ReadSlitPatterns(file));
                break;
            case 17:
                Counted<StripFootingRecord>(file);
                break;
            case 18:
                ReadOptCounts(file);
                break;
            default: {
                // An option file behind the count a count file gives it.
                RecordReader in(file);
                const int32_t count = in.ReadInt32();
                RecordWriter out;
                WriteRecords(out, ReadOptEntries(file.substr(4), count));
                break;
            }
        }
    } catch (const tesk::RecordError&) {
    }
    return 0;
}
