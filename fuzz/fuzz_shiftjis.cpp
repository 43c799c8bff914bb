// The Shift-JIS codec: decoding stored bytes, short strings of records, and encoding and
// cutting texts (the bytes taken as UTF-8, valid or not).
#include "FuzzSupport.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto bytes = tesk::fuzz::Bytes(data, size);
    tesk::SjisToUtf8(bytes);
    tesk::SjisCutBytes(bytes, size / 2);
    if (size > 0) {
        tesk::RecordReader in(bytes.substr(1));
        try {
            in.ReadShortString(data[0]);
        } catch (const tesk::RecordError&) {
        }
    }
    tesk::Utf8ToSjis(bytes);
    tesk::IsSjisEncodable(bytes);
    tesk::SjisLength(bytes);
    tesk::SjisCut(bytes, size / 2);
    return 0;
}
