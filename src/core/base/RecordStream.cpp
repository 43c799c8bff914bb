#include "core/base/RecordStream.h"

#include <algorithm>

#include "core/base/ShiftJis.h"

namespace tesk {

void RecordReader::ThrowShort(std::size_t n) const {
    throw RecordError("file ends inside a record (needs " + std::to_string(n) + " bytes at offset " +
                      std::to_string(pos_) + ")");
}

void RecordReader::ThrowNotFinite() const {
    throw RecordError("a real that is not a number before offset " + std::to_string(pos_));
}

std::string RecordReader::ReadShortString(std::size_t capacity) {
    std::string s;
    ReadShortString(s, capacity);
    return s;
}

void RecordReader::ReadShortString(std::string& out, std::size_t capacity) {
    std::size_t len;
    std::string_view field;
    if (Remaining() > capacity) {
        // The length byte and the field with one test of what is left: files hold thousands.
        const char* at = data_.data() + pos_;
        len = std::min<std::size_t>(static_cast<uint8_t>(*at), capacity);
        field = std::string_view(at + 1, capacity);
        pos_ += capacity + 1;
    } else {  // the file ends inside the field: the reads say where, as they always did
        len = std::min<std::size_t>(ReadByte(), capacity);
        field = ReadBytes(capacity);
    }
    if (len == 0)
        out.clear();
    else
        out = SjisToUtf8(field.substr(0, len));
}

void RecordReader::CheckCount(int64_t count, std::size_t capacity, std::size_t recordSize) const {
    if (count < 0 || static_cast<uint64_t>(count) > capacity)
        throw RecordError("count " + std::to_string(count) + " outside 0.." + std::to_string(capacity));
    if (recordSize != 0 && static_cast<uint64_t>(count) > Remaining() / recordSize)
        throw RecordError("count " + std::to_string(count) + " does not fit the file");
}

int32_t RecordReader::ReadCount(std::size_t capacity, std::size_t recordSize) {
    int32_t n = ReadInt32();
    CheckCount(n, capacity, recordSize);
    return n;
}

void RecordWriter::WriteShortString(std::string_view utf8, std::size_t capacity) {
    std::string sjis = Utf8ToSjis(utf8);
    std::string_view cut = SjisCutBytes(sjis, std::min<std::size_t>(capacity, 255));
    WriteByte(static_cast<uint8_t>(cut.size()));
    WriteBytes(cut);
    WriteZeros(capacity - cut.size());
}

}  // namespace tesk
