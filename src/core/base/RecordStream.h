#pragma once
// Little-endian record streams over whole files. Project files are raw dumps of fixed
// records; a reader never trusts a count from the file: it checks every count against the
// bytes that are left and the capacity of the table it fills, and throws RecordError instead
// of reading past either.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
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
    // Reals that are not numbers (NaN, infinity) come only from damaged files.
    float ReadSingle() { return Finite(Get<float>()); }
    double ReadDouble() { return Finite(Get<double>()); }

    // A short string of capacity N: a length byte and N bytes of Shift-JIS, returned as UTF-8.
    // A length byte above N is cut to N (such bytes come only from damaged files).
    std::string ReadShortString(std::size_t capacity);
    // The same into `out`, which keeps its buffer: an empty text, the most common field of
    // many files, costs no conversion.
    void ReadShortString(std::string& out, std::size_t capacity);

    // Inline: a record of many short strings takes one call per field.
    std::string_view ReadBytes(std::size_t n) {
        Need(n);
        const std::string_view s(data_.data() + pos_, n);
        pos_ += n;
        return s;
    }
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
    template <class T>
    T Finite(T v) const {
        if (!std::isfinite(v)) ThrowNotFinite();
        return v;
    }
    [[noreturn]] void ThrowShort(std::size_t n) const;
    [[noreturn]] void ThrowNotFinite() const;

    std::string_view data_;
    std::size_t pos_ = 0;
};

// Writes straight into one buffer: the bytes written are the first Size() of it, the rest is
// zeros kept for later fields, so that a field is one copy and no call into the string.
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
    void WriteBytes(std::string_view bytes) {
        if (bytes.empty()) return;
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    void WriteZeros(std::size_t n) {
        std::memset(Room(n), 0, n);
        size_ += n;
    }

    std::size_t Size() const { return size_; }
    // Room for `more` bytes after those written, so that a large image is not moved as it grows;
    // the room at least doubles, so that many small reservations stay linear.
    void Reserve(std::size_t more) {
        if (buf_.size() - size_ < more) buf_.resize(std::max(size_ + more, 2 * buf_.size()));
    }
    // Starts a new image in the room of the last: nothing cleared, nothing grown again.
    void Clear() { size_ = 0; }
    // What was written, the room left as it is for the next image.
    std::string_view View() const { return {buf_.data(), size_}; }
    const std::string& Bytes() const {
        buf_.resize(size_);
        return buf_;
    }
    std::string Take() {
        buf_.resize(size_);
        std::string bytes = std::move(buf_);
        buf_.clear();
        size_ = 0;
        return bytes;
    }

  private:
    char* Room(std::size_t n) {
        Reserve(n);
        return buf_.data() + size_;
    }
    template <class T>
    void Put(T v) {
        std::memcpy(Room(sizeof(T)), &v, sizeof(T));
        size_ += sizeof(T);
    }

    mutable std::string buf_;  // Bytes cuts it to what was written; Reserve grows it again
    std::size_t size_ = 0;
};

// A record lists its fields once, in file order, in `template <class IO> void Fields(IO& io)`;
// its Read and Write run that list with a FieldReader or a FieldWriter, which have the same
// calls. Field takes integers, reals, bytes, arrays of them and records with their own
// Read/Write (byte arrays as raw blocks kept as read); ShortString a text, or an array of
// texts, of the given capacity; Zeros a gap that is skipped and written as zeros.
// Both are plain inline calls (see ReadFields), never virtual.
class FieldReader {
  public:
    explicit FieldReader(RecordReader& in) : in_(in) {}

    void Field(int32_t& v) { v = in_.ReadInt32(); }
    void Field(int16_t& v) { v = in_.ReadInt16(); }
    void Field(uint8_t& v) { v = in_.ReadByte(); }
    void Field(float& v) { v = in_.ReadSingle(); }
    void Field(double& v) { v = in_.ReadDouble(); }
    template <class T, std::size_t N>
    void Field(std::array<T, N>& a) {
        for (auto& v : a) Field(v);
    }
    template <std::size_t N>
    void Field(std::array<uint8_t, N>& a) {
        std::memcpy(a.data(), in_.ReadBytes(N).data(), N);
    }
    // Integers in one copy when the file holds the whole array (one test instead of one per
    // value); else one by one, so that a short file fails where it ends, as it always did.
    template <std::integral T, std::size_t N>
    requires(sizeof(T) > 1) void Field(std::array<T, N>& a) {
        if (in_.Remaining() < sizeof a) {
            for (auto& v : a) Field(v);
            return;
        }
        std::memcpy(a.data(), in_.ReadBytes(sizeof a).data(), sizeof a);
    }
    template <class R>
    requires requires(R& r, RecordReader& in) { r.Read(in); }
    void Field(R& r) { r.Read(in_); }
    void ShortString(std::string& s, std::size_t capacity) { in_.ReadShortString(s, capacity); }
    template <std::size_t N>
    void ShortString(std::array<std::string, N>& a, std::size_t capacity) {
        for (auto& s : a) ShortString(s, capacity);
    }
    void Zeros(std::size_t n) { in_.Skip(n); }

  private:
    RecordReader& in_;
};

class FieldWriter {
  public:
    explicit FieldWriter(RecordWriter& out) : out_(out) {}

    void Field(int32_t v) { out_.WriteInt32(v); }
    void Field(int16_t v) { out_.WriteInt16(v); }
    void Field(uint8_t v) { out_.WriteByte(v); }
    void Field(float v) { out_.WriteSingle(v); }
    void Field(double v) { out_.WriteDouble(v); }
    template <class T, std::size_t N>
    void Field(const std::array<T, N>& a) {
        for (const auto& v : a) Field(v);
    }
    template <std::size_t N>
    void Field(const std::array<uint8_t, N>& a) {
        out_.WriteBytes({reinterpret_cast<const char*>(a.data()), N});
    }
    template <class R>
    requires requires(const R& r, RecordWriter& out) { r.Write(out); }
    void Field(const R& r) { r.Write(out_); }
    void ShortString(const std::string& s, std::size_t capacity) { out_.WriteShortString(s, capacity); }
    template <std::size_t N>
    void ShortString(const std::array<std::string, N>& a, std::size_t capacity) {
        for (const auto& s : a) ShortString(s, capacity);
    }
    void Zeros(std::size_t n) { out_.WriteZeros(n); }

  protected:
    RecordWriter& Stream() { return out_; }

  private:
    RecordWriter& out_;
};

// The bodies of Read and Write for a record with Fields (and any further arguments of its
// Fields). Fields is not const because it serves both directions; FieldWriter only reads the
// fields it is handed. Flattened so that Fields and every adaptor call in it compile into the
// one function, as hand-written reads did: left out of line, Fields reaches the stream through
// the adaptor at every field, and plan files encode markedly slower.
template <class R, class... A>
[[gnu::flatten]] void ReadFields(RecordReader& in, R& r, A... args) {
    FieldReader io(in);
    r.Fields(io, args...);
}

template <class R, class... A>
[[gnu::flatten]] void WriteFields(RecordWriter& out, const R& r, A... args) {
    FieldWriter io(out);
    const_cast<R&>(r).Fields(io, args...);
}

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
    out.Reserve(records.size() * R::Size);
    for (const auto& r : records) r.Write(out);
}

template <class R>
void WriteList(RecordWriter& out, const std::vector<R>& records) {
    out.WriteInt32(static_cast<int32_t>(records.size()));
    WriteRecords(out, records);
}

}  // namespace tesk
