#include <gtest/gtest.h>
#include <lhasa.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Archive.h"
#include "core/base/Crc16.h"
#include "core/base/Lh5Encoder.h"
#include "core/base/ShiftJis.h"
#include "support/RawArchive.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

fs::path U8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

using test::ReadFile;
using test::WriteFile;

fs::file_time_type UnixTime(long long seconds) {
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const auto s = e.path().filename().u8string();
        names.emplace_back(s.begin(), s.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string RandomBytes(std::size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// Project files are dumps of fixed-size records: counters, floats from a few standard sizes
// and measured lengths, short strings of Shift-JIS member names padded with zeros.
std::string ProjectRecords(std::size_t bytes, uint32_t seed) {
    static const char* const kNames[] = {"大梁G1",    "小梁B3", "柱C12",    "基礎F2",
                                         "スラブS15", "壁W18",  "地中梁FG1"};
    static const float kSizes[] = {300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
    std::mt19937 rng(seed);
    std::string out;
    out.reserve(bytes + 128);
    for (int32_t no = 1; out.size() < bytes; ++no) {
        std::string rec(112, '\0');
        auto put = [&rec](std::size_t at, const auto& v) { std::memcpy(rec.data() + at, &v, sizeof v); };
        put(0, no);
        put(4, static_cast<int16_t>(1 + rng() % 8));
        put(6, static_cast<int16_t>(rng() % 6));
        const std::string name = Utf8ToSjis(kNames[rng() % std::size(kNames)]) + std::to_string(rng() % 20);
        rec[8] = static_cast<char>(name.size());
        std::memcpy(rec.data() + 9, name.data(), name.size());
        for (int i = 0; i < 6; ++i) put(32 + 4 * i, kSizes[rng() % std::size(kSizes)]);
        put(56, static_cast<float>(rng() % 90000) / 10.0f);
        put(64, static_cast<double>(rng() % 1000) * 0.125);
        for (int i = 0; i < 4; ++i)
            put(72 + 2 * i, static_cast<int16_t>(rng() % 3 == 0 ? 13 + 3 * (rng() % 5) : 0));
        out += rec;
    }
    out.resize(bytes);
    return out;
}

std::string Repeat(std::string_view s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

using test::RawArchive;
using test::RawEntry;

// Entries of a level-2 archive as laid out on disk, read without the library.
struct Layout {
    std::string method;
    std::string name;  // raw bytes
    std::size_t headerAt = 0;
    std::size_t dataAt = 0;
    std::size_t packed = 0;
};

std::vector<Layout> ReadLayout(const std::string& a) {
    auto le = [&a](std::size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(a[at + i]);
        return v;
    };
    std::vector<Layout> out;
    std::size_t at = 0;
    while (at < a.size() && a[at] != '\0') {
        Layout l;
        l.headerAt = at;
        l.method = a.substr(at + 2, 5);
        l.packed = le(at + 7, 4);
        EXPECT_EQ(a[at + 20], 2) << "header level";
        std::size_t ext = at + 24;  // size of the first extended header
        for (uint32_t size = le(ext, 2); size != 0; size = le(ext, 2)) {
            ext += 2;
            if (a[ext] == 1) l.name = a.substr(ext + 1, size - 3);
            ext += size - 2;
        }
        l.dataAt = at + le(at, 2);
        out.push_back(l);
        at = l.dataAt + l.packed;
    }
    EXPECT_EQ(at + 1, a.size()) << "one end mark closes the archive";
    return out;
}

// --- error texts ---------------------------------------------------------------------------

TEST(UnlhaErrorText, GivesTheTableTexts) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {0x8005, "ERROR_DISK_SPACE\rディスクの空きが足りません。\r"},
        {0x8008, "ERROR_UNKNOWN_TYPE\r\r"},
        {0x800C, "ERROR_FILE_CRC\r格納ファイルのチェックサムが\r合っていません。\r"},
        {0x8015, "ERROR_COMMENT_HEADER\r"},
        {0x801B, "ERROR_FILE_STYLE\r指定されたファイルは\r有効なLZH書庫ではありません。\r"},
        {0x8021,
         "ERROR_HARC_ISNOT_OPENED\rUnlhaOpenArchive() で書庫ファイルとハンドルを関連付ける前に "
         "\rUnlhaFindFirst() 等のAPIを使用されました。\r"},
        {0x8022,
         "ERROR_NOT_SEARCH_MODE\rUnlhaFindFirst() を使用する前に UnlhaFindNext() が呼ばれた。\rまたは，"
         "これらを呼び出す前に UnlhaGetFileName() 等のAPIが呼ばれました。\r"},
        {0x802D, "ERROR_EOF\r書庫のデータが欠落しています。\r"},
        {0x8033, "ERROR_NO_DEVICE\rデバイスが見つかりません。\r"},
        {0x8011, ""},
        {0, ""},
        {-1, ""},
        {0x8004, ""},
        {0x8034, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UnlhaErrorText(c.code), c.text) << std::hex << c.code;
}

TEST(UnlhaErrorText, EveryCodeOfTheRangeButOneHasANamedText) {
    for (int code = 0x8005; code <= 0x8033; ++code) {
        const std::string text = UnlhaErrorText(code);
        if (code == 0x8011) continue;
        EXPECT_TRUE(text.starts_with("ERROR_") || text.starts_with("PASSWORD_FILE\r")) << std::hex << code;
        EXPECT_TRUE(text.ends_with("\r")) << std::hex << code;
        EXPECT_EQ(text.find('\n'), std::string::npos) << std::hex << code;
    }
    for (int code : {kLhaErrorDiskSpace, kLhaErrorMethod, kLhaErrorFileCrc, kLhaErrorFileOpen,
                     kLhaErrorMakeDirectory, kLhaErrorCannotWrite, kLhaErrorHeaderBroken,
                     kLhaErrorArcFileOpen, kLhaErrorCannotRead, kLhaErrorFileStyle, kLhaErrorMoreHeapMemory,
                     kLhaErrorTmpOpen, kLhaErrorTmpCopy, kLhaErrorEof, kLhaErrorNotFindFile})
        EXPECT_FALSE(UnlhaErrorText(code).empty()) << std::hex << code;
}

// --- CRC ---------------------------------------------------------------------------------

uint16_t BitwiseCrc(std::string_view s) {
    uint16_t crc = 0;
    for (unsigned char c : s) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = static_cast<uint16_t>((crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1);
    }
    return crc;
}

TEST(Crc16, MatchesTheArcCheckValueAndABitwiseReference) {
    EXPECT_EQ(Crc16("123456789"), 0xBB3D);
    EXPECT_EQ(Crc16(""), 0);
    const std::string data = RandomBytes(300, 7);
    for (std::size_t n : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 63u, 300u}) {
        const std::string_view s(data.data(), n);
        EXPECT_EQ(Crc16(s), BitwiseCrc(s)) << n;
        for (std::size_t cut : {std::size_t{0}, n / 3, n - 1})
            EXPECT_EQ(Crc16Update(Crc16(s.substr(0, cut)), s.substr(cut)), Crc16(s)) << n << " cut " << cut;
    }
}

// --- encoder, checked against the library's own decoder ---------------------------------------

struct Feed {
    std::string_view data;
    std::size_t pos = 0;
};

std::size_t FeedCallback(void* buf, std::size_t len, void* user) {
    auto* f = static_cast<Feed*>(user);
    const std::size_t n = std::min(len, f->data.size() - f->pos);
    std::memcpy(buf, f->data.data() + f->pos, n);
    f->pos += n;
    return n;
}

// Decodes -lh5- data of a known length; also returns the library's CRC of the output.
std::string Lh5Decode(std::string_view packed, std::size_t length, uint16_t& crc) {
    char method[] = "-lh5-";
    Feed feed{packed};
    LHADecoder* d = lha_decoder_new(lha_decoder_for_name(method), &FeedCallback, &feed, length);
    std::string out;
    uint8_t buf[4096];
    std::size_t got;
    while ((got = lha_decoder_read(d, buf, sizeof buf)) > 0) out.append(reinterpret_cast<char*>(buf), got);
    crc = lha_decoder_get_crc(d);
    lha_decoder_free(d);
    return out;
}

// The cost of an optimal Huffman code without a length limit: the sum of all merged weights.
uint64_t OptimalCost(const std::vector<uint32_t>& freq) {
    std::vector<uint64_t> heap;
    for (uint32_t f : freq)
        if (f != 0) heap.push_back(f);
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    uint64_t cost = 0;
    while (heap.size() > 1) {
        uint64_t w = 0;
        for (int i = 0; i < 2; ++i) {
            std::pop_heap(heap.begin(), heap.end(), std::greater<>());
            w += heap.back();
            heap.pop_back();
        }
        cost += w;
        heap.push_back(w);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    }
    return cost;
}

TEST(Lh5Encoder, CodeLengthsFormACompletePrefixCodeOfAtMost16Bits) {
    std::vector<uint32_t> fibonacci = {1, 1};
    while (fibonacci.size() < 30)
        fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    // A full alphabet: many rare symbols under a Fibonacci-like climb.
    std::vector<uint32_t> manyRare(480, 1);
    manyRare.push_back(480);
    manyRare.push_back(480);
    while (manyRare.size() < 510)
        manyRare.push_back(manyRare[manyRare.size() - 1] + manyRare[manyRare.size() - 2]);
    std::vector<uint32_t> sparse(510, 0);
    sparse[3] = 10;
    sparse[300] = 1;
    sparse[509] = 5;
    std::mt19937 rng(8);
    std::vector<uint32_t> random(510);
    for (auto& f : random) f = rng() % 3 == 0 ? 0 : 1000 + rng() % 5000;
    struct Case {
        const char* what;
        std::vector<uint32_t> freq;
        bool limited;  // an unlimited Huffman code would be longer than 16 bits
    } cases[] = {
        {"textbook", {1, 1, 2, 4}, false},
        {"two symbols", {0, 9, 0, 1}, false},
        {"equal", std::vector<uint32_t>(256, 3), false},
        {"sparse", sparse, false},
        {"random", random, false},
        {"fibonacci", fibonacci, true},
        {"many rare", manyRare, true},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> len(c.freq.size(), 99);
        const int used = Lh5CodeLengths(c.freq, len);
        EXPECT_EQ(used, std::count_if(c.freq.begin(), c.freq.end(), [](uint32_t f) { return f != 0; }))
            << c.what;
        uint64_t kraft = 0;  // in units of 2^-16
        uint64_t cost = 0;
        for (std::size_t i = 0; i < len.size(); ++i) {
            EXPECT_EQ(len[i] == 0, c.freq[i] == 0) << c.what << " symbol " << i;
            EXPECT_LE(len[i], 16) << c.what << " symbol " << i;
            if (len[i] != 0) kraft += uint64_t{1} << (16 - len[i]);
            cost += uint64_t{c.freq[i]} * len[i];
            for (std::size_t j = 0; j < len.size(); ++j) {
                if (c.freq[i] > c.freq[j] && c.freq[j] != 0) {
                    EXPECT_LE(len[i], len[j]) << c.what << " " << i << " " << j;
                }
            }
        }
        EXPECT_EQ(kraft, uint64_t{1} << 16) << c.what;
        if (c.limited) {
            EXPECT_GT(cost, OptimalCost(c.freq)) << c.what;
        } else {
            EXPECT_EQ(cost, OptimalCost(c.freq)) << c.what;
        }
    }

    std::vector<uint8_t> len(4, 99);
    EXPECT_EQ(Lh5CodeLengths(std::vector<uint32_t>{0, 0, 7, 0}, len), 1);
    EXPECT_EQ(len, std::vector<uint8_t>(4, 0));
    EXPECT_EQ(Lh5CodeLengths(std::vector<uint32_t>(4, 0), len), 0);
    EXPECT_EQ(len, std::vector<uint8_t>(4, 0));
}

TEST(Lh5Encoder, RoundTripsThroughTheLibraryDecoder) {
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<char>(i));
    const std::string far = RandomBytes(8191, 1);
    const std::string farther = RandomBytes(8192, 2);
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {
        {"one byte", "x"},
        {"two symbols of the same code length", std::string("\x00\x01", 2)},
        {"short text", "abcabcabcabd"},
        {"every byte value", allBytes + allBytes + allBytes},
        {"a run", std::string(1000, 'a')},
        {"match at the widest distance", far + far.substr(0, 600) + "tail"},
        {"repeat just beyond the window", farther + farther},
        {"incompressible", RandomBytes(50000, 3)},
        {"records over many blocks", ProjectRecords(700000, 4)},
        // The second block then holds one kind of item only: single-symbol tables.
        {"zeros over two full blocks", std::string(1 + 2 * 16384 * 256, '\0')},
    };
    for (const auto& c : cases) {
        const std::string packed = Lh5Encode(c.data);
        uint16_t libraryCrc = 0;
        EXPECT_TRUE(Lh5Decode(packed, c.data.size(), libraryCrc) == c.data) << c.what;
        EXPECT_EQ(libraryCrc, Crc16(c.data)) << c.what;
    }
    EXPECT_EQ(Lh5Encode(""), "");
    EXPECT_LT(Lh5Encode(std::string(100000, '\0')).size(), 200u);
}

// --- store and extract ---------------------------------------------------------------------

struct SourceFile {
    SourceFile(const char* n, std::string d, long long t, bool s = true)
        : name(n), data(std::move(d)), mtime(t), shrinks(s) {}
    const char* name;
    std::string data;
    long long mtime;
    bool shrinks;  // stored compressed
};

std::vector<SourceFile> ProjectFolder() {
    return {
        {"empty.tes", "", 1000000000, false},
        {"tiny.tes", "A", 1234567890, false},
        {"Bukken.tes", ProjectRecords(300000, 10), 1600000000},
        {"random.bin", RandomBytes(100000, 11), 1700000000, false},
        {"物件名.Txt", Utf8ToSjis("鉄筋コンクリート造 事務所ビル\r\n"), 981173106, false},
        {"表.tes", ProjectRecords(5000, 12), 1500000000},  // 0x5C as a second byte of the name
        {"KISO.TES", ProjectRecords(20000, 13), 1400000000},
    };
}

void MakeFolder(const fs::path& dir, const std::vector<SourceFile>& files) {
    fs::create_directories(dir);
    for (const auto& f : files) {
        WriteFile(dir / U8(f.name), f.data);
        fs::last_write_time(dir / U8(f.name), UnixTime(f.mtime));
    }
}

TEST(Archive, StoresAndExtractsEveryFileByteForByte) {
    TempDir tmp;
    const auto files = ProjectFolder();
    const fs::path work = tmp / "Tmp";
    MakeFolder(work, files);
    fs::create_directory(work / "sub");
    WriteFile(work / "sub" / "inner.tes", "not stored");
    const fs::path archive = work / "TeskData.Lzh";

    // The second store finds the first archive in the folder and must leave it out.
    for (int round = 0; round < 2; ++round) ASSERT_EQ(LhaStoreFolder(archive, work), kLhaOk) << round;
    std::vector<std::string> expected;
    for (const auto& f : files) expected.emplace_back(f.name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> onDisk = expected;
    onDisk.push_back("TeskData.Lzh");
    onDisk.push_back("sub");
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(FilesIn(work), onDisk) << "no temporary file is left";

    std::vector<std::string> names;
    ASSERT_EQ(LhaListArchive(archive, names), kLhaOk);
    EXPECT_EQ(names, expected);

    const auto layout = ReadLayout(ReadFile(archive));
    EXPECT_EQ(layout.size(), files.size());
    for (const auto& l : layout) {
        const std::string name = SjisToUtf8(l.name);
        const auto f =
            std::find_if(files.begin(), files.end(), [&name](const SourceFile& s) { return name == s.name; });
        ASSERT_NE(f, files.end()) << name;
        EXPECT_EQ(l.method, f->shrinks ? "-lh5-" : "-lh0-") << name;
        if (f->shrinks) {
            EXPECT_LT(l.packed, f->data.size() / 2) << name;
        }
    }

    const fs::path target = tmp / "out" / "Tmp";  // made with its parent
    ASSERT_EQ(LhaExtractArchive(archive, target), kLhaOk);
    EXPECT_EQ(FilesIn(target), expected);
    for (const auto& f : files) {
        EXPECT_TRUE(ReadFile(target / U8(f.name)) == f.data) << f.name;
        EXPECT_EQ(fs::last_write_time(target / U8(f.name)), UnixTime(f.mtime)) << f.name;
    }

    // Extracting again overwrites the files, read-only ones included.
    WriteFile(target / "tiny.tes", "changed");
    fs::permissions(target / "tiny.tes", fs::perms::owner_read);
    ASSERT_EQ(LhaExtractArchive(archive, target), kLhaOk);
    EXPECT_EQ(ReadFile(target / "tiny.tes"), "A");
    EXPECT_EQ(FilesIn(target), expected);
}

TEST(Archive, ManyFilesKeepTheirOrderAndContents) {
    // More files than are compressed at once, of very different sizes, so that they are
    // finished out of order.
    TempDir tmp;
    fs::create_directory(tmp / "work");
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("F" + std::to_string(100 + i) + ".tes");
        WriteFile(tmp / "work" / names.back(), ProjectRecords(i % 7 == 0 ? 200000 : 100 + 37 * i, 50 + i));
    }
    ASSERT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaOk);
    std::vector<std::string> listed;
    ASSERT_EQ(LhaListArchive(tmp / "a.lzh", listed), kLhaOk);
    EXPECT_EQ(listed, names);
    ASSERT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "out"), kLhaOk);
    for (const auto& n : names) EXPECT_TRUE(ReadFile(tmp / "out" / n) == ReadFile(tmp / "work" / n)) << n;

    // A file in the middle that cannot be stored stops the store while others are in work.
    const std::string before = ReadFile(tmp / "a.lzh");
    WriteFile(tmp / "work" / "F120\\x.tes", "a name no archive entry may have");
    EXPECT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaErrorFileOpen);
    EXPECT_TRUE(ReadFile(tmp / "a.lzh") == before);
    EXPECT_EQ(FilesIn(tmp.Path()), std::vector<std::string>({"a.lzh", "out", "work"}));
}

TEST(Archive, EmptyFolderGivesAnEmptyArchive) {
    TempDir tmp;
    fs::create_directory(tmp / "work");
    ASSERT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaOk);
    EXPECT_EQ(ReadFile(tmp / "a.lzh"), std::string(1, '\0'));
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(LhaListArchive(tmp / "a.lzh", names), kLhaOk);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "out"), kLhaOk);
    EXPECT_TRUE(FilesIn(tmp / "out").empty());
}

TEST(Archive, HiddenFilesAndSubfoldersAreNoProjectFiles) {
    TempDir tmp;
    fs::create_directories(tmp / "work" / "sub");
    std::ofstream(tmp / "work" / "Grid.tes") << "grid";
    std::ofstream(tmp / "work" / ".Grid.tes.tmp123") << "leftover of a write";
    std::ofstream(tmp / "work" / "sub" / "x.tes") << "x";
    ASSERT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaOk);
    std::vector<std::string> names;
    ASSERT_EQ(LhaListArchive(tmp / "a.lzh", names), kLhaOk);
    EXPECT_EQ(names, std::vector<std::string>{"Grid.tes"});
}

TEST(Archive, HeaderSizesEndingInAZeroByteArePadded) {
    // A level-2 header is 34 bytes plus the name; a 222-byte name would give a size of 256,
    // whose low byte reads as the end of the archive.
    TempDir tmp;
    fs::create_directory(tmp / "work");
    const std::vector<std::string> names = {std::string(221, 'a'), std::string(222, 'b'),
                                            std::string(223, 'c')};
    for (const auto& n : names) WriteFile(tmp / "work" / n, n);
    ASSERT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaOk);
    std::vector<std::string> listed;
    ASSERT_EQ(LhaListArchive(tmp / "a.lzh", listed), kLhaOk);
    EXPECT_EQ(listed, names);
    for (const auto& l : ReadLayout(ReadFile(tmp / "a.lzh"))) EXPECT_NE((l.dataAt - l.headerAt) & 0xFF, 0u);
}

bool HaveCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    std::FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) {
        status = -1;
        return out;
    }
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    status = pclose(p);
    return out;
}

TEST(Archive, TheLhaCommandListsTestsAndExtractsOurArchive) {
    if (!HaveCommand("lha")) GTEST_SKIP() << "the lha command is not installed";
    TempDir tmp;
    const auto files = ProjectFolder();
    MakeFolder(tmp / "work", files);
    const fs::path archive = tmp / "TeskData.Lzh";
    ASSERT_EQ(LhaStoreFolder(archive, tmp / "work"), kLhaOk);
    const std::string a = "'" + archive.string() + "'";

    int status = 0;
    const std::string listing = RunCommand("lha l " + a, status);
    EXPECT_EQ(status, 0);
    // The listing shows non-ASCII names as '?'.
    for (const char* name : {"Bukken.tes", "empty.tes", "KISO.TES", "random.bin"})
        EXPECT_NE(listing.find(name), std::string::npos) << name;
    EXPECT_NE(listing.find(std::to_string(files.size()) + " files"), std::string::npos) << listing;

    const std::string tested = RunCommand("lha t " + a + " 2>&1", status);
    EXPECT_EQ(status, 0) << tested;
    EXPECT_EQ(tested.find("CRC error"), std::string::npos) << tested;
    RunCommand("lha tq " + a, status);
    EXPECT_EQ(status, 0);

    const fs::path out = tmp / "lha-out";
    RunCommand("lha xqw='" + out.string() + "' " + a, status);
    EXPECT_EQ(status, 0);
    for (const auto& f : files) {
        // The command writes the stored Shift-JIS bytes as the file name.
        const fs::path p = out / fs::path(Utf8ToSjis(f.name));
        EXPECT_TRUE(ReadFile(p) == f.data) << f.name;
        EXPECT_EQ(fs::last_write_time(p), UnixTime(f.mtime)) << f.name;
    }
}

TEST(Archive, SizeIsCloseToGzipOnProjectData) {
    if (!HaveCommand("gzip")) GTEST_SKIP() << "gzip is not installed";
    TempDir tmp;
    const std::string data = ProjectRecords(2 * 1024 * 1024, 20);
    WriteFile(tmp / "data.tes", data);
    int status = 0;
    const std::size_t gzip = RunCommand("gzip -6 -c '" + (tmp / "data.tes").string() + "'", status).size();
    ASSERT_EQ(status, 0);
    const std::size_t ours = Lh5Encode(data).size();
    EXPECT_LE(static_cast<double>(ours), 1.10 * static_cast<double>(gzip))
        << "ours " << ours << " gzip " << gzip;
}

// --- refused entries -------------------------------------------------------------------------

TEST(Archive, RefusesEntriesThatWouldNotLandInTheTargetFolderUnderTheirName) {
    struct Case {
        const char* what;
        RawEntry entry;
    } cases[] = {
        {"parent folder", {"../evil.txt", "evil"}},
        {"sub folder", {"sub/a.tes", "evil"}},
        {"absolute path", {"/abs.tes", "evil"}},
        {"back slash", {"sub\\a.tes", "evil"}},
        {"dot dot", {"..", "evil"}},
        {"dot", {".", "evil"}},
        {"drive", {"C:abs.tes", "evil"}},
        {"0xFF folder separator",
         {"sub\xFF"
          "a.tes",
          "evil"}},
        {"folder header", {"a.tes", "evil", "-lh0-", "\x02sub\xFF"}},
        {"folder entry", {"", "", "-lhd-", "\x02sub\xFF"}},
        {"symbolic link", {"evil|/etc/passwd", "", "-lhd-", std::string("\x50\xFF\xA1", 3)}},
        {"level 0 back slash", {"sub\\a.tes", "evil", "-lh0-", "", 0}},
        {"level 1 folder header", {"a.tes", "evil", "-lh0-", "\x02sub\xFF", 1}},
        {"level 1 name header", {"a.tes", "evil", "-lh0-", "\x01../a.tes", 1}},
        // A file name ends at a NUL: this one would be written as ok.tes.
        {"NUL byte", {std::string("ok.tes\0evil", 11), "evil"}},
        {"level 0 NUL byte", {std::string("ok.tes\0", 7), "evil", "-lh0-", "", 0}},
        // Longer than the file system's 255 bytes, as stored or as UTF-8.
        {"256 bytes", {std::string(256, 'a'), "evil"}},
        {"256 bytes once decoded", {Utf8ToSjis(Repeat("名", 86)), "evil"}},
        // The next save would carry out the one and sweep the other.
        {"commit file", {".tesk-commit", std::string("D/etc/passwd\0E\0", 15)}},
        {"commit file in capitals", {".TESK-COMMIT", "evil"}},
        {"save temporary", {".a.tes.tmp12", "evil"}},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        const fs::path archive = tmp / "bad.lzh";
        WriteFile(archive, RawArchive({{"ok.tes", "fine"}, c.entry}));
        const fs::path target = tmp / "a" / "b";
        EXPECT_EQ(LhaExtractArchive(archive, target), kLhaErrorFileStyle) << c.what;
        std::vector<std::string> names;
        EXPECT_EQ(LhaListArchive(archive, names), kLhaErrorFileStyle) << c.what;
        // Checked before anything is written: not even the good entry comes out.
        EXPECT_EQ(FilesIn(tmp.Path()), std::vector<std::string>({"bad.lzh"})) << c.what;
        EXPECT_FALSE(fs::exists("/abs.tes")) << c.what;
    }
}

TEST(Archive, NamesOfUpTo255BytesExtract) {
    TempDir tmp;
    const std::string ascii(255, 'a');
    const std::string wide = Repeat("名", 85);  // 170 bytes as stored, 255 as UTF-8
    WriteFile(tmp / "a.lzh", RawArchive({{ascii, "ascii"}, {Utf8ToSjis(wide), "wide"}}));
    std::vector<std::string> names;
    ASSERT_EQ(LhaListArchive(tmp / "a.lzh", names), kLhaOk);
    EXPECT_EQ(names, std::vector<std::string>({ascii, wide}));
    ASSERT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "out"), kLhaOk);
    EXPECT_EQ(ReadFile(tmp / "out" / ascii), "ascii");
    EXPECT_EQ(ReadFile(tmp / "out" / U8(wide)), "wide");
}

TEST(Archive, ReadsHandMadeArchivesOfEveryHeaderLevel) {
    TempDir tmp;
    const std::string sjis = Utf8ToSjis("表ソ.tes");  // both end in a 0x5C byte
    WriteFile(
        tmp / "a.lzh",
        RawArchive({{sjis, "level two"},
                    {"OLD.TES", "level zero", "-lh0-", "", 0},
                    {"ONE.TES", "level one", "-lh0-", "", 1},
                    {"", "named by its extended header", "-lh0-", "\x01" + Utf8ToSjis("名前.tes"), 1}}));
    std::vector<std::string> names;
    ASSERT_EQ(LhaListArchive(tmp / "a.lzh", names), kLhaOk);
    EXPECT_EQ(names, std::vector<std::string>({"表ソ.tes", "OLD.TES", "ONE.TES", "名前.tes"}));
    ASSERT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "out"), kLhaOk);
    EXPECT_EQ(ReadFile(tmp / "out" / U8("表ソ.tes")), "level two");
    EXPECT_EQ(ReadFile(tmp / "out" / U8("名前.tes")), "named by its extended header");
    EXPECT_EQ(ReadFile(tmp / "out" / "OLD.TES"), "level zero");
    EXPECT_EQ(ReadFile(tmp / "out" / "ONE.TES"), "level one");
    EXPECT_EQ(fs::last_write_time(tmp / "out" / U8("表ソ.tes")), UnixTime(981173106));
}

// --- damaged archives ------------------------------------------------------------------------

TEST(Archive, DamagedArchivesGiveTheirCodes) {
    TempDir tmp;
    MakeFolder(tmp / "work", {{"a.tes", ProjectRecords(40000, 30), 1600000000},
                              {"b.bin", RandomBytes(3000, 31), 1600000000},
                              {"c.tes", ProjectRecords(10000, 32), 1600000000}});
    ASSERT_EQ(LhaStoreFolder(tmp / "good.lzh", tmp / "work"), kLhaOk);
    const std::string good = ReadFile(tmp / "good.lzh");
    const auto layout = ReadLayout(good);
    ASSERT_EQ(layout.size(), 3u);
    ASSERT_EQ(layout[0].method, "-lh5-");
    ASSERT_EQ(layout[1].method, "-lh0-");

    auto flip = [&good](std::size_t at) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ 0x5A);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        int code;
        std::vector<std::string> written;  // what an extract has put out before it stops
    } cases[] = {
        {"empty file", "", kLhaErrorFileStyle, {}},
        {"foreign file", "This is a plain text file and no archive at all.\r\n", kLhaErrorFileStyle, {}},
        {"a single byte", "\x22", kLhaErrorFileStyle, {}},
        {"cut in the first header", good.substr(0, 15), kLhaErrorEof, {}},
        {"cut in the first header's name", good.substr(0, layout[0].dataAt - 3), kLhaErrorEof, {}},
        {"cut in the first data", good.substr(0, layout[0].dataAt + 100), kLhaErrorEof, {}},
        {"cut in the second header", good.substr(0, layout[1].headerAt + 30), kLhaErrorEof, {}},
        {"cut in the last data", good.substr(0, good.size() - 2), kLhaErrorEof, {}},
        {"no end mark", good.substr(0, good.size() - 1), kLhaOk, {"a.tes", "b.bin", "c.tes"}},
        {"compressed data damaged", flip(layout[0].dataAt + layout[0].packed / 2), kLhaErrorFileCrc, {}},
        {"stored data damaged", flip(layout[1].dataAt + 7), kLhaErrorFileCrc, {"a.tes"}},
        {"first header damaged", flip(layout[0].dataAt - 3), kLhaErrorHeaderBroken, {}},
        {"second header damaged", flip(layout[1].dataAt - 3), kLhaErrorHeaderBroken, {}},
        {"junk after an entry",
         good.substr(0, layout[1].headerAt) + "garbage that is no header",
         kLhaErrorHeaderBroken,
         {}},
        {"unknown method", RawArchive({{"a.tes", "data", "-lhz-"}}), kLhaErrorMethod, {}},
        {"entry without a name", RawArchive({{"", "data"}}), kLhaErrorHeaderBroken, {}},
    };
    for (const auto& c : cases) {
        const fs::path archive = tmp / "damaged.lzh";
        WriteFile(archive, c.bytes);
        const fs::path target = tmp / "out";
        fs::remove_all(target);
        EXPECT_EQ(LhaExtractArchive(archive, target), c.code) << c.what;
        // A bad entry leaves neither its file nor a temporary behind.
        EXPECT_EQ(fs::exists(target) ? FilesIn(target) : std::vector<std::string>{}, c.written) << c.what;
        std::vector<std::string> names;
        EXPECT_EQ(LhaListArchive(archive, names), c.code) << c.what;
    }
    EXPECT_EQ(LhaExtractArchive(tmp / "missing.lzh", tmp / "out"), kLhaErrorArcFileOpen);
    EXPECT_EQ(LhaExtractArchive(tmp / "work", tmp / "out"), kLhaErrorArcFileOpen);
    std::vector<std::string> names;
    EXPECT_EQ(LhaListArchive(tmp / "missing.lzh", names), kLhaErrorArcFileOpen);
}

// --- store failures ----------------------------------------------------------------------------

TEST(Archive, FailedStoreLeavesTheOldArchiveAndNoTemporary) {
    TempDir tmp;
    MakeFolder(tmp / "work", {{"a.tes", ProjectRecords(5000, 40), 1600000000}});
    const fs::path archive = tmp / "TeskData.Lzh";
    ASSERT_EQ(LhaStoreFolder(archive, tmp / "work"), kLhaOk);
    const std::string old = ReadFile(archive);

    WriteFile(tmp / "work" / "a\\b.tes", "a name that cannot be extracted");
    EXPECT_EQ(LhaStoreFolder(archive, tmp / "work"), kLhaErrorFileOpen);
    fs::remove(tmp / "work" / "a\\b.tes");
    WriteFile(tmp / "work" / U8("café.tes"), "no Shift-JIS form");
    EXPECT_EQ(LhaStoreFolder(archive, tmp / "work"), kLhaErrorFileOpen);
    EXPECT_EQ(LhaStoreFolder(archive, tmp / "no such folder"), kLhaErrorNotFindFile);
    EXPECT_EQ(LhaStoreFolder(tmp / "no such folder" / "x.lzh", tmp / "work"), kLhaErrorTmpOpen);
    EXPECT_TRUE(ReadFile(archive) == old);
    EXPECT_EQ(FilesIn(tmp.Path()), std::vector<std::string>({"TeskData.Lzh", "work"}));

    // The finished archive cannot replace a folder of that name.
    fs::remove(tmp / "work" / U8("café.tes"));
    fs::create_directories(tmp / "taken.lzh" / "inside");
    EXPECT_EQ(LhaStoreFolder(tmp / "taken.lzh", tmp / "work"), kLhaErrorTmpCopy);
    EXPECT_TRUE(fs::is_directory(tmp / "taken.lzh" / "inside"));
    EXPECT_EQ(FilesIn(tmp.Path()), std::vector<std::string>({"TeskData.Lzh", "taken.lzh", "work"}));
}

TEST(Archive, ExtractFailsWhenTheTargetCannotBeMade) {
    TempDir tmp;
    MakeFolder(tmp / "work", {{"a.tes", "data", 1600000000}});
    ASSERT_EQ(LhaStoreFolder(tmp / "a.lzh", tmp / "work"), kLhaOk);
    WriteFile(tmp / "file", "a file where the folder should be");
    EXPECT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "file" / "out"), kLhaErrorMakeDirectory);
    EXPECT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "file"), kLhaErrorMakeDirectory);

    // A folder in the target with an entry's name cannot be replaced by the file.
    fs::create_directories(tmp / "out" / "a.tes" / "x");
    EXPECT_EQ(LhaExtractArchive(tmp / "a.lzh", tmp / "out"), kLhaErrorFileOpen);
    EXPECT_EQ(FilesIn(tmp / "out"), std::vector<std::string>({"a.tes"}));
}

}  // namespace
}  // namespace tesk
