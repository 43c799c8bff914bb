#include "core/base/Archive.h"

#include <lhasa.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/Crc16.h"
#include "core/base/Files.h"
#include "core/base/Lh5Encoder.h"
#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunk = 64 * 1024;

fs::path ToPath(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string FromPath(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

uint32_t ToUnixTime(fs::file_time_type t) {
    const auto sys = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(t));
    return static_cast<uint32_t>(std::clamp<long long>(sys.time_since_epoch().count(), 0, 0xFFFFFFFFLL));
}

fs::file_time_type FromUnixTime(uint32_t t) {
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(t)));
}

int WriteError(int err) {
    return (err == ENOSPC || err == EDQUOT) ? kLhaErrorDiskSpace : kLhaErrorCannotWrite;
}

// A new file under a unique temporary name in a folder. Only Commit gives it its real name;
// otherwise the destructor removes it, also when an exception passes, so that a failure
// never leaves a partial file behind. Close reports what the final flush ran into (a full
// disk often shows only there).
class TempFile {
  public:
    TempFile() = default;
    ~TempFile() {
        if (f_ != nullptr) std::fclose(f_);
        std::error_code ec;
        if (!path_.empty()) fs::remove(path_, ec);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Makes dir/prefix.<number>.tmp, a name no file has yet.
    bool Create(const fs::path& dir, const std::string& prefix) {
        thread_local std::mt19937 random{std::random_device{}()};
        for (int i = 0; i < 100; ++i) {
            fs::path p = dir / ToPath(prefix + "." + std::to_string(random() % 1000000) + ".tmp");
            if ((f_ = std::fopen(p.c_str(), "wbx")) != nullptr) {
                path_ = std::move(p);
                return true;
            }
            if (errno != EEXIST) break;
        }
        return false;
    }

    const fs::path& Path() const { return path_; }

    int Write(std::string_view bytes) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
            return WriteError(errno);
        return kLhaOk;
    }

    int Close() {
        std::FILE* f = std::exchange(f_, nullptr);
        const bool flushed = std::fflush(f) == 0;
        const int err = errno;
        if (std::fclose(f) != 0 || !flushed) return WriteError(flushed ? errno : err);
        return kLhaOk;
    }

    // Renames the closed file to dest, replacing a file of that name.
    bool Commit(const fs::path& dest) {
        std::error_code ec;
        fs::rename(path_, dest, ec);
        if (!ec) path_.clear();
        return !ec;
    }

  private:
    std::FILE* f_ = nullptr;
    fs::path path_;
};

int ReadWholeFile(const fs::path& p, std::string& out) {
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) return kLhaErrorFileOpen;
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    out.clear();
    if (!ec) out.reserve(size);
    char buf[kChunk];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? kLhaErrorCannotRead : kLhaOk;
}

void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void SetLe16(std::string& s, std::size_t at, uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Level-2 header: the base fields, then a common header with the header CRC and the file
// name header.
std::string Level2Header(const char* method, uint32_t packed, uint32_t size, uint32_t mtime, uint16_t crc,
                         std::string_view sjisName) {
    std::string h;
    PutLe(h, 0, 2);  // total size, set below
    h.append(method, 5);
    PutLe(h, packed, 4);
    PutLe(h, size, 4);
    PutLe(h, mtime, 4);
    h.push_back('\x20');  // reserved
    h.push_back('\x02');  // header level
    PutLe(h, crc, 2);
    h.push_back('w');  // written for a Windows file system: names keep their case
    PutLe(h, 5, 2);    // size of the next extended header
    h.push_back('\x00');
    const std::size_t crcAt = h.size();
    PutLe(h, 0, 2);
    PutLe(h, static_cast<uint32_t>(3 + sjisName.size()), 2);
    h.push_back('\x01');
    h.append(sjisName);
    PutLe(h, 0, 2);
    // The first byte of a header is the low byte of its size; a zero there would read as the
    // end of the archive.
    if ((h.size() & 0xFF) == 0) h.push_back('\0');
    SetLe16(h, 0, static_cast<uint32_t>(h.size()));
    SetLe16(h, crcAt, Crc16(h));
    return h;
}

// A name an extract writes into its target folder, under that very name and nowhere else.
bool IsPlainName(std::string_view name) {
    // ':' would make a drive-relative path on Windows; a NUL would end the name early.
    return !name.empty() && name.size() <= kMaxFileNameBytes && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// The Shift-JIS form of the file's name; false for a name that an extract would refuse or
// that would not read back as the same text.
bool StorableName(const fs::path& file, std::string& sjis) {
    const std::string name = FromPath(file.filename());
    if (!IsPlainName(name) || !IsSjisEncodable(name)) return false;
    sjis = Utf8ToSjis(name);
    return SjisToUtf8(sjis) == name;
}

// One file made ready for the archive: its header and the bytes stored after it.
struct PackedFile {
    int code = kLhaOk;
    std::string header;
    std::string body;
};

PackedFile Pack(const fs::path& file) {
    PackedFile p;
    std::string sjisName;
    std::error_code ec;
    const auto mtime = fs::last_write_time(file, ec);
    if (ec || !StorableName(file, sjisName)) {
        p.code = kLhaErrorFileOpen;
        return p;
    }
    std::string data;
    if ((p.code = ReadWholeFile(file, data)) != kLhaOk) return p;
    if (data.size() > 0xFFFFFFFFu) {  // sizes are 32-bit fields
        p.code = kLhaErrorCannotWrite;
        return p;
    }
    const auto size = static_cast<uint32_t>(data.size());
    const uint16_t crc = Crc16(data);
    std::string packed = Lh5Encode(data);
    const bool compress = packed.size() < data.size();
    p.body = compress ? std::move(packed) : std::move(data);
    p.header = Level2Header(compress ? "-lh5-" : "-lh0-", static_cast<uint32_t>(p.body.size()), size,
                            ToUnixTime(mtime), crc, sjisName);
    return p;
}

// Compresses on several threads (compression is nearly all the time a store takes) and
// writes the files in folder order. Threads take the next file as soon as they are free, but
// stay at most `ahead` files in front of the writer, which bounds the memory held.
int WriteEntries(TempFile& out, const std::vector<fs::path>& files) {
    struct Slot {
        bool ready = false;
        PackedFile file;
        std::exception_ptr error;
    };
    std::vector<Slot> slots(files.size());
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t claimed = 0;  // files taken by a thread
    std::size_t written = 0;
    bool stop = false;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t ahead = 4 * threads;

    // Packs the next file; called and returns with the lock held.
    auto packNext = [&](std::unique_lock<std::mutex>& lock) {
        const std::size_t i = claimed++;
        lock.unlock();
        Slot s;
        try {
            s.file = Pack(files[i]);
        } catch (...) {
            s.error = std::current_exception();
        }
        lock.lock();
        slots[i] = std::move(s);
        slots[i].ready = true;
        changed.notify_all();
    };
    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || claimed == files.size() || claimed < written + ahead; });
            if (stop || claimed == files.size()) return;
            packNext(lock);
        }
    };
    std::vector<std::jthread> pool;
    auto halt = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
    };
    // Destroyed before the pool, so that the threads are told to stop before they are joined.
    struct Halt {
        decltype(halt)& run;
        ~Halt() { run(); }
    } halting{halt};
    for (std::size_t t = 0; t < threads; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads; the writer packs what no thread takes
        }
    }

    for (std::size_t i = 0; i < files.size(); ++i) {
        PackedFile p;
        {
            std::unique_lock lock(mutex);
            while (!slots[i].ready) {
                if (claimed == i)
                    packNext(lock);
                else
                    changed.wait(lock);
            }
            if (slots[i].error) std::rethrow_exception(slots[i].error);
            p = std::move(slots[i].file);
            written = i + 1;
        }
        changed.notify_all();
        if (p.code != kLhaOk) return p.code;
        if (const int code = out.Write(p.header)) return code;
        if (const int code = out.Write(p.body)) return code;
    }
    return kLhaOk;
}

int StoreFolder(const fs::path& archive, const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return kLhaErrorNotFindFile;
    // The plain files only: hidden ones (such as a write's leftover temporary) are no project files.
    std::vector<fs::path> files;
    for (const auto& file : PlainFiles(folder)) {
        std::error_code entryEc;
        if (!fs::equivalent(file, archive, entryEc)) files.push_back(file);
    }
    std::sort(files.begin(), files.end());

    TempFile out;
    if (!out.Create(archive.parent_path(), FromPath(archive.filename()))) return kLhaErrorTmpOpen;
    int code = WriteEntries(out, files);
    if (code == kLhaOk) code = out.Write(std::string_view("\0", 1));  // end of archive
    const int closed = out.Close();
    if (code == kLhaOk) code = closed;
    if (code == kLhaOk && !out.Commit(archive)) code = kLhaErrorTmpCopy;
    return code;
}

uint32_t GetLe(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// The name and folder bytes exactly as stored. The library's own fields are already
// cleaned up ("../a" arrives as ".._a"), which would let a hostile name pass unnoticed.
bool RawName(const uint8_t* raw, std::size_t n, std::string& name, std::string& dir) {
    if (n < 22) return false;
    const int level = raw[20];
    std::size_t pos;
    std::size_t next;
    int sizeBytes = 2;
    if (level == 0 || level == 1) {
        const std::size_t len = raw[21];
        if (22 + len > n) return false;
        name.assign(reinterpret_cast<const char*>(raw + 22), len);
        if (level == 0) return true;
        pos = 22 + len + 3;  // after the data CRC and the OS id
        if (pos + 2 > n) return false;
        next = GetLe(raw + pos, 2);
        pos += 2;
    } else if (level == 2) {
        if (n < 26) return false;
        next = GetLe(raw + 24, 2);
        pos = 26;
    } else if (level == 3) {
        if (n < 28) return false;
        sizeBytes = 4;
        next = GetLe(raw + 24, 4);
        pos = 28;
    } else {
        return false;
    }
    while (next != 0) {
        if (next < static_cast<std::size_t>(1 + sizeBytes) || next > n - pos) return false;
        const auto* data = reinterpret_cast<const char*>(raw + pos + 1);
        const std::size_t dataLen = next - 1 - sizeBytes;
        if (raw[pos] == 0x01) name.assign(data, dataLen);
        if (raw[pos] == 0x02) dir.assign(data, dataLen);
        pos += next;
        next = GetLe(raw + pos - sizeBytes, sizeBytes);
    }
    return true;
}

// Refuses everything but a plain file that lands directly in the target folder.
int CheckEntry(const LHAFileHeader& h, std::string& name) {
    if (std::strcmp(h.compress_method, LHA_COMPRESS_TYPE_DIR) == 0 || h.symlink_target != nullptr)
        return kLhaErrorFileStyle;
    if (h.path != nullptr && h.path[0] != '\0') return kLhaErrorFileStyle;
    std::string raw;
    std::string dir;
    if (!RawName(h.raw_data, h.raw_data_len, raw, dir)) return kLhaErrorHeaderBroken;
    // 0xFF separates folders in stored names.
    if (!dir.empty() || raw.find('\xFF') != std::string::npos) return kLhaErrorFileStyle;
    name = SjisToUtf8(raw);
    // A commit file or a temporary would be carried out or swept by the next save.
    if (!IsPlainName(name) || IsCommitFileOrTemp(name)) return kLhaErrorFileStyle;
    char method[sizeof h.compress_method];
    std::memcpy(method, h.compress_method, sizeof method);
    if (lha_decoder_for_name(method) == nullptr) return kLhaErrorMethod;
    return kLhaOk;
}

// liblhasa over a file whose reads and skips are counted, so that a header the library
// refuses can be told apart as the end of the archive, a cut, or damage.
class ArchiveReader {
  public:
    ArchiveReader() = default;
    ~ArchiveReader() {
        if (reader_ != nullptr) lha_reader_free(reader_);
        if (stream_ != nullptr) lha_input_stream_free(stream_);
        if (file_ != nullptr) std::fclose(file_);
    }
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    int Open(const fs::path& archive) {
        std::error_code ec;
        if (!fs::is_regular_file(archive, ec)) return kLhaErrorArcFileOpen;
        file_ = std::fopen(archive.c_str(), "rb");
        if (file_ == nullptr) return kLhaErrorArcFileOpen;
        if (std::fseek(file_, 0, SEEK_END) != 0) return kLhaErrorCannotRead;
        const long end = std::ftell(file_);
        if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) return kLhaErrorCannotRead;
        size_ = static_cast<uint64_t>(end);
        stream_ = lha_input_stream_new(&kStreamType, this);
        if (stream_ != nullptr) reader_ = lha_reader_new(stream_);
        return reader_ != nullptr ? kLhaOk : kLhaErrorMoreHeapMemory;
    }

    // The next entry, checked, or header = nullptr at the end of the archive.
    int Next(const LHAFileHeader*& header, std::string& name) {
        header = nullptr;
        const uint64_t at = next_;
        LHAFileHeader* h = lha_reader_next_file(reader_);
        if (h == nullptr) return EndOrFailure(at);
        if (readError_) return kLhaErrorCannotRead;
        if (pos_ + h->compressed_length > size_) return kLhaErrorEof;
        next_ = pos_ + h->compressed_length;
        any_ = true;
        if (const int code = CheckEntry(*h, name)) return code;
        header = h;
        return kLhaOk;
    }

    // Decodes the current entry into sink(bytes) -> code and checks its length and CRC.
    template <class Sink>
    int Read(const LHAFileHeader& h, Sink&& sink) {
        buffer_.resize(kChunk);
        uint16_t crc = 0;
        uint64_t total = 0;
        std::size_t got;
        while (total <= h.length && (got = lha_reader_read(reader_, buffer_.data(), buffer_.size())) > 0) {
            const std::string_view bytes(buffer_.data(), got);
            crc = Crc16Update(crc, bytes);
            total += got;
            if (const int code = sink(bytes)) return code;
        }
        if (readError_) return kLhaErrorCannotRead;
        return (total == h.length && crc == h.crc) ? kLhaOk : kLhaErrorFileCrc;
    }

  private:
    int EndOrFailure(uint64_t at) {
        if (readError_) return kLhaErrorCannotRead;
        if (at >= size_) return any_ ? kLhaOk : kLhaErrorFileStyle;  // no end mark, or an empty file
        uint8_t b[22] = {};
        std::size_t got = 0;
        if (std::fseek(file_, static_cast<long>(at), SEEK_SET) == 0) got = std::fread(b, 1, sizeof b, file_);
        if (got == 0) return kLhaErrorCannotRead;
        if (b[0] == 0) return kLhaOk;  // end mark
        if (got < 7) return any_ ? kLhaErrorEof : kLhaErrorFileStyle;
        if (b[2] != '-' || b[6] != '-') return any_ ? kLhaErrorHeaderBroken : kLhaErrorFileStyle;
        if (got < sizeof b) return kLhaErrorEof;
        const uint64_t claimed = b[20] >= 2 ? GetLe(b, 2) : b[0] + 2u;
        return at + claimed > size_ ? kLhaErrorEof : kLhaErrorHeaderBroken;
    }

    static int ReadCallback(void* handle, void* buf, std::size_t len) {
        auto* self = static_cast<ArchiveReader*>(handle);
        const std::size_t got = std::fread(buf, 1, len, self->file_);
        self->pos_ += got;
        if (got < len && std::ferror(self->file_) != 0) {
            self->readError_ = true;
            return -1;
        }
        return static_cast<int>(got);
    }

    static int SkipCallback(void* handle, std::size_t len) {
        auto* self = static_cast<ArchiveReader*>(handle);
        if (self->pos_ + len > self->size_ || std::fseek(self->file_, static_cast<long>(len), SEEK_CUR) != 0)
            return 0;
        self->pos_ += len;
        return 1;
    }

    static void CloseCallback(void*) {}

    static constexpr LHAInputStreamType kStreamType = {&ReadCallback, &SkipCallback, &CloseCallback};

    std::FILE* file_ = nullptr;
    LHAInputStream* stream_ = nullptr;
    LHAReader* reader_ = nullptr;
    uint64_t size_ = 0;
    uint64_t pos_ = 0;   // bytes the library has read or skipped
    uint64_t next_ = 0;  // where the next header starts
    bool any_ = false;
    bool readError_ = false;
    std::vector<char> buffer_;
};

int ExtractEntry(ArchiveReader& reader, const LHAFileHeader& h, const fs::path& dest) {
    TempFile out;
    if (!out.Create(dest.parent_path(), ".extract")) return kLhaErrorFileOpen;
    int code = reader.Read(h, [&out](std::string_view bytes) { return out.Write(bytes); });
    const int closed = out.Close();
    if (code == kLhaOk) code = closed;
    if (code == kLhaOk) {
        std::error_code ec;
        fs::last_write_time(out.Path(), FromUnixTime(h.timestamp), ec);
        if (ec) code = kLhaErrorCannotWrite;
    }
    if (code == kLhaOk && !out.Commit(dest)) code = kLhaErrorFileOpen;
    return code;
}

// patterns: the names to write; nullptr writes every entry.
int ExtractArchive(const fs::path& archive, const fs::path& target,
                   const std::vector<std::string>* patterns) {
    std::string name;
    const LHAFileHeader* h = nullptr;
    {
        // Every header first: a refused entry must stop the extract before any file is written.
        ArchiveReader check;
        if (const int code = check.Open(archive)) return code;
        do {
            if (const int code = check.Next(h, name)) return code;
        } while (h != nullptr);
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    if (!fs::is_directory(target, ec)) return kLhaErrorMakeDirectory;

    ArchiveReader reader;
    if (const int code = reader.Open(archive)) return code;
    for (;;) {
        if (const int code = reader.Next(h, name)) return code;
        if (h == nullptr) return kLhaOk;
        const bool wanted =
            !patterns || std::any_of(patterns->begin(), patterns->end(),
                                     [&](const std::string& p) { return FileNameMatches(p, name); });
        const int code = wanted ? ExtractEntry(reader, *h, target / ToPath(name))
                                : reader.Read(*h, [](std::string_view) { return kLhaOk; });
        if (code) return code;
    }
}

int ListArchive(const fs::path& archive, std::vector<std::string>& names) {
    ArchiveReader reader;
    if (const int code = reader.Open(archive)) return code;
    for (;;) {
        const LHAFileHeader* h = nullptr;
        std::string name;
        if (const int code = reader.Next(h, name)) return code;
        if (h == nullptr) return kLhaOk;
        if (const int code = reader.Read(*h, [](std::string_view) { return kLhaOk; })) return code;
        names.push_back(std::move(name));
    }
}

}  // namespace

std::string UnlhaErrorText(int code) {
    static constexpr struct {
        int code;
        const char* text;
    } kTexts[] = {
        {0x8005, "ERROR_DISK_SPACE\rディスクの空きが足りません。\r"},
        {0x8006, "ERROR_READ_ONLY\r展開先のファイルは\rリードオンリーです。\r"},
        {0x8007, "ERROR_USER_SKIP\rユーザーによって処理が\rスキップされました。\r"},
        {0x8008, "ERROR_UNKNOWN_TYPE\r\r"},
        {0x8009, "ERROR_METHOD\r\r"},
        {0x800A, "PASSWORD_FILE\r\r"},
        {0x800B, "ERROR_VERSION\r\r"},
        {0x800C, "ERROR_FILE_CRC\r格納ファイルのチェックサムが\r合っていません。\r"},
        {0x800D, "ERROR_FILE_OPEN\rファイルを開けませんでした。\r"},
        {0x800E, "ERROR_MORE_FRESH\rより新しいファイルが\r展開先に存在しています。\r"},
        {0x800F, "ERROR_NOT_EXIST\rファイルは展開先に\r存在していません。\r"},
        {0x8010, "ERROR_ALREADY_EXIST\rファイルは既に存在しています。\r"},
        {0x8012, "ERROR_MAKEDIRECTORY\rディレクトリが作成できません。\r"},
        {0x8013, "ERROR_CANNOT_WRITE\r書き込みエラーが生じました。\r"},
        {0x8014, "ERROR_HUFFMAN_CODE\r格納ファイルのハフマンコードが\r壊れています。\r"},
        {0x8015, "ERROR_COMMENT_HEADER\r"},
        {0x8016, "ERROR_HEADER_CRC\r書庫のヘッダのチェックサムが\r合っていません。\r"},
        {0x8017, "ERROR_HEADER_BROKEN\r書庫のヘッダが壊れています。\r"},
        {0x8018, "ERROR_ARC_FILE_OPEN\r書庫を開く事が出来ません。\r"},
        {0x8019, "ERROR_NOT_ARC_FILE\r書庫のファイル名が\r指定がされていません。\r"},
        {0x801A, "ERROR_CANNOT_READ\rファイルの読み込み時に\rエラーが生じました。\r"},
        {0x801B, "ERROR_FILE_STYLE\r指定されたファイルは\r有効なLZH書庫ではありません。\r"},
        {0x801C, "ERROR_COMMAND_NAME\rコマンド指定が間違っています。\r"},
        {0x801D, "ERROR_MORE_HEAP_MEMORY\r作業用のためのヒープメモリが\r不足しています。\r"},
        {0x801E, "ERROR_ENOUGH_MEMORY\rグローバルメモリが不足しています。\r"},
        {0x801F, "ERROR_ALREADY_RUNNING\r既にUNLHA32.DLLが動作中です。\r"},
        {0x8020, "ERROR_USER_CANCEL\rユーザーによって展開を中断されました。\r"},
        {0x8021,
         "ERROR_HARC_ISNOT_OPENED\rUnlhaOpenArchive() で書庫ファイルとハンドルを関連付ける前に "
         "\rUnlhaFindFirst() 等のAPIを使用されました。\r"},
        {0x8022,
         "ERROR_NOT_SEARCH_MODE\rUnlhaFindFirst() を使用する前に UnlhaFindNext() "
         "が呼ばれた。\rまたは，これらを呼び出す前に UnlhaGetFileName() 等のAPIが呼ばれました。\r"},
        {0x8023, "ERROR_NOT_SUPPORT\rUNLHA32.DLLでサポートされていない\rAPIが使用されました。\r"},
        {0x8024, "ERROR_TIME_STAMP\r日付及び時間の指定形式が間違っています。\r"},
        {0x8025, "ERROR_TMP_OPEN\r作業ファイルが作成できません。\r"},
        {0x8026, "ERROR_LONG_FILE_NAME\rディレクトリのパスが長すぎます。\r"},
        {0x8027, "ERROR_ARC_READ_ONLY\r書き込み専用属性の書庫に対する\r操作はできません。\r"},
        {0x8028, "ERROR_SAME_NAME_FILE\rすでに同じ名前のファイルが書庫に\r格納されています。\r"},
        {0x8029, "ERROR_NOT_FIND_ARC_FILE\r指定されたディレクトリには\r書庫がありませんでした。\r"},
        {0x802A, "ERROR_RESPONSE_READ\rレスポンスファイルの読み込み時に\rエラーが生じました。\r"},
        {0x802B, "ERROR_NOT_FILENAME\rファイル名の指定が必要です。\r"},
        {0x802C, "ERROR_TMP_COPY\r作業ファイルの書庫への書き戻しが\rできませんでした。\r"},
        {0x802D, "ERROR_EOF\r書庫のデータが欠落しています。\r"},
        {0x802E, "ERROR_ADD_TO_LARC\rこのSFXへの書庫操作は行えません。\r"},
        {0x802F, "ERROR_TMP_BACK_SPACE\r作業ファイルの書き戻しに必要な\rディスクの空きがありません。\r"},
        {0x8030, "ERROR_SHARING\rファイルへのアクセスが\r許可されていません。\r"},
        {0x8031, "ERROR_NOT_FIND_FILE\rファイルが見つかりません。\r"},
        {0x8032, "ERROR_LOG_FILE\rログファイルのエラーです。\r"},
        {0x8033, "ERROR_NO_DEVICE\rデバイスが見つかりません。\r"},
    };
    for (const auto& t : kTexts)
        if (t.code == code) return t.text;
    return {};
}

int LhaStoreFolder(const std::filesystem::path& archive, const std::filesystem::path& folder) {
    try {
        return StoreFolder(archive, folder);
    } catch (const std::bad_alloc&) {
        return kLhaErrorMoreHeapMemory;
    } catch (...) {
        return kLhaErrorCannotWrite;
    }
}

int LhaExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& target) {
    try {
        return ExtractArchive(archive, target, nullptr);
    } catch (const std::bad_alloc&) {
        return kLhaErrorMoreHeapMemory;
    } catch (...) {
        return kLhaErrorCannotWrite;
    }
}

int LhaExtractMatching(const std::filesystem::path& archive, const std::filesystem::path& target,
                       const std::vector<std::string>& patterns) {
    try {
        return ExtractArchive(archive, target, &patterns);
    } catch (const std::bad_alloc&) {
        return kLhaErrorMoreHeapMemory;
    } catch (...) {
        return kLhaErrorCannotWrite;
    }
}

int LhaListArchive(const std::filesystem::path& archive, std::vector<std::string>& names) {
    names.clear();
    try {
        return ListArchive(archive, names);
    } catch (const std::bad_alloc&) {
        return kLhaErrorMoreHeapMemory;
    } catch (...) {
        return kLhaErrorCannotRead;
    }
}

}  // namespace tesk
