#pragma once
// Little-endian record streams over whole files. Project files are raw dumps of fixed
// records; a reader never trusts a count from the file: it checks every count against the
// bytes that are left and the capacity of the table it fills, and throws RecordError instead
// of reading past either.

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : data_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

    int32_t ReadInt32() { return Get<int32_t>(); }
    int16_t ReadInt16() { return Get<int16_t>(); }
    uint8_t ReadByte() { return Get<uint8_t>(); }
    float ReadSingle() { return Get<float>(); }
    double ReadDouble() { return Get<double>(); }

    // A short string of capacity N: a length byte and N bytes of Shift-JIS, returned as UTF-8.
    // A length byte above N is cut to N (such bytes come only from damaged files).
    std::string ReadShortString(std::size_t capacity);

    std::string_view ReadBytes(std::size_t n);
    void Skip(std::size_t n) { ReadBytes(n); }

    // A count read from the file for a table of `capacity` records of `recordSize` bytes each:
    // throws unless 0 <= count <= capacity and the records fit into what is left.
    int32_t ReadCount(std::size_t capacity, std::size_t recordSize);
    // Checks a count that came from elsewhere (a count file) the same way.
    void CheckCount(int64_t count, std::size_t capacity, std::size_t recordSize) const;

private:
    template <class T>
    T Get() {
        static_assert(std::endian::native == std::endian::little);
        Need(sizeof(T));
        T v;
        std::memcpy(&v, data_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    void Need(std::size_t n) const {
        if (n > data_.size() - pos_) ThrowShort(n);
    }
    [[noreturn]] void ThrowShort(std::size_t n) const;

    std::string_view data_;
    std::size_t pos_ = 0;
};

class RecordWriter {
public:
    RecordWriter() = default;

    void WriteInt32(int32_t v) { Put(v); }
    void WriteInt16(int16_t v) { Put(v); }
    void WriteByte(uint8_t v) { Put(v); }
    void WriteSingle(float v) { Put(v); }
    void WriteDouble(double v) { Put(v); }

    // Encodes the text as Shift-JIS, cut on a character boundary to the capacity; the unused
    // bytes of the field are zero.
    void WriteShortString(std::string_view utf8, std::size_t capacity);
    void WriteBytes(std::string_view bytes) { buf_.append(bytes); }
    void WriteZeros(std::size_t n) { buf_.append(n, '\0'); }

    std::size_t Size() const { return buf_.size(); }
    const std::string& Bytes() const { return buf_; }
    std::string Take() { return std::move(buf_); }

private:
    template <class T>
    void Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        buf_.append(b, sizeof(T));
    }

    std::string buf_;
};

// A record type R has `static constexpr std::size_t Size`, `void Read(RecordReader&)` and
// `void Write(RecordWriter&) const`. These helpers read and write a list file: an int32 count
// followed by that many records.
template <class R>
std::vector<R> ReadRecords(RecordReader& in, std::size_t count) {
    in.CheckCount(static_cast<int64_t>(count), count, R::Size);
    std::vector<R> out(count);
    for (auto& r : out) r.Read(in);
    return out;
}

template <class R>
std::vector<R> ReadList(RecordReader& in, std::size_t capacity) {
    return ReadRecords<R>(in, static_cast<std::size_t>(in.ReadCount(capacity, R::Size)));
}

template <class R>
void WriteRecords(RecordWriter& out, const std::vector<R>& records) {
    for (const auto& r : records) r.Write(out);
}

template <class R>
void WriteList(RecordWriter& out, const std::vector<R>& records) {
    out.WriteInt32(static_cast<int32_t>(records.size()));
    WriteRecords(out, records);
}

}  // namespace tesk
