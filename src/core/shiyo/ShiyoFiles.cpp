#include "core/shiyo/ShiyoFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t kText = 11;

// Walks the (grade column, spec, name page) groups in file order.
template <class F>
void ForEachGroup(F&& f) {
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        for (int s = 0; s < kShiyoSpecCount; ++s)
            for (int n = 0; n < kShiyoNamePages; ++n) f(g, s, n);
}

// As unsigned, a negative row is above the table too.
constexpr bool WeldRowInTable(int32_t row) { return static_cast<uint32_t>(row) <= 100u; }

void CheckWeldRow(const ShiyoRule& rule) {
    const int32_t row = rule.WeldFromRow();
    if (!WeldRowInTable(row)) throw RecordError("weld row " + std::to_string(row) + " outside the bar table");
}

// The bytes of a rule file in order, from memory or from the file a piece at a time: a whole
// file of two megabytes in a fresh buffer costs more in new pages than reading it.
class RuleBytes {
  public:
    explicit RuleBytes(std::string_view bytes) : left_(bytes.size()), view_(bytes) {}
    RuleBytes(int fd, std::size_t size, const std::filesystem::path& path)
        : fd_(fd), path_(&path), left_(size) {}

    std::size_t Remaining() const { return left_; }
    // The next n bytes (at most Remaining()), valid until the next call.
    std::string_view Take(std::size_t n) {
        if (view_.size() < n) Refill(n);
        const char* at = view_.data();  // no checked substr: thousands of records are taken
        view_ = std::string_view(at + n, view_.size() - n);
        left_ -= n;
        return {at, n};
    }

  private:
    // A whole file in eight calls: a call costs more than the bytes it brings.
    static constexpr std::size_t kChunk = 256 * 1024;

    void Refill(std::size_t n) {
        std::string& buffer = Buffer();
        const std::size_t kept = view_.size();
        if (kept > 0) std::memmove(buffer.data(), view_.data(), kept);  // view_ lies in the buffer
        const std::size_t want = std::min(left_, std::max(n, kChunk));
        if (buffer.size() < want) buffer.resize(want);
        for (std::size_t got = kept; got < want;) {
            const ssize_t r = ::read(fd_, buffer.data() + got, want - got);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) throw FileError(FileError::Kind::Read, *path_, "cannot read " + path_->string());
            got += static_cast<std::size_t>(r);
        }
        view_ = std::string_view(buffer.data(), want);
    }

    // Kept from one read to the next: a fresh one costs new pages for every file.
    static std::string& Buffer() {
        thread_local std::string buffer;
        return buffer;
    }

    int fd_ = -1;
    const std::filesystem::path* path_ = nullptr;
    std::size_t left_;
    std::string_view view_;  // in memory: what is left; from a file: what was read and not taken
};

// What follows the rule records: page names and five symbol blocks.
constexpr std::size_t kNamesAndSymbolsSize =
    kShiyoSpecCount * kShiyoNamePages * kShiyoPageCount * kShiyoPageNameSize +
    kShiyoSpecCount * ShiyoSymbolBlock::Size;

// Page names and symbol blocks follow the rule records in every generation.
void ReadNamesAndSymbols(RecordReader& in, ShiyoData& data) {
    for (int s = 0; s < kShiyoSpecCount; ++s)
        for (int n = 0; n < kShiyoNamePages; ++n)
            for (const auto& p : kShiyoPages) {
                if (in.Remaining() < kShiyoPageNameSize) return;
                in.ReadShortString(data.Rules.PageName(p.page, s, n), kShiyoPageNameCapacity);
            }
    for (int s = 0; s < kShiyoSpecCount; ++s) {
        if (in.Remaining() < ShiyoSymbolBlock::Size) return;
        ShiyoSymbolBlock::Read(in, data.Symbols[static_cast<std::size_t>(s)], data.Markers);
    }
}

// One field move of the conversion of an older record: `width` bytes from `from` to `to`.
// A run of consecutive strings is one move of 11 bytes per string.
struct Move {
    std::size_t from, to, width;
};

constexpr Move S(std::size_t from, std::size_t to, std::size_t count = 1) {
    return {from, to, kText * count};
}
constexpr Move I(std::size_t from, std::size_t to) { return {from, to, 4}; }
constexpr Move B(std::size_t from, std::size_t to, std::size_t count = 1) { return {from, to, count}; }

// The moves of one old layout, those that continue one another on both sides joined into one:
// thousands of records are converted per read.
struct Moves {
    static constexpr std::size_t kCapacity = 24;
    std::array<Move, kCapacity> at{};
    std::size_t count = 0;

    constexpr Moves(std::initializer_list<Move> fields) { Add(fields); }
    constexpr Moves& Add(std::initializer_list<Move> fields) {
        for (const Move& m : fields) {
            // No pointer to the last move: a sanitizing build cannot fold its test for null.
            if (count > 0 && at[count - 1].from + at[count - 1].width == m.from &&
                at[count - 1].to + at[count - 1].width == m.to)
                at[count - 1].width += m.width;
            else
                at[count++] = m;
        }
        return *this;
    }
};

struct OldLayout {
    std::size_t size;
    Moves moves;
    bool defaultDistance = false;  // the slab pages' layout distance starts at "0.075"
};

constexpr Moves SlabMoves(bool pressure) {
    Moves m{S(0, 0),   I(12, 12), S(16, 16), S(27, 27),  S(38, 38),  S(38, 60),  S(38, 82),  S(38, 174),
            S(49, 49), S(49, 71), S(49, 93), S(49, 185), S(60, 104), S(60, 126), S(71, 115), S(71, 137)};
    if (pressure) return m.Add({I(84, 148), S(88, 152, 2), B(110, 284, 4), I(116, 288)});
    return m.Add({S(82, 152, 2), B(104, 284, 4), I(108, 288)});
}

constexpr Moves WallMoves(bool middle) {
    Moves m{S(0, 0),     I(12, 12),   S(16, 16),   S(27, 27),   S(38, 38),   S(49, 49),   I(60, 60),
            I(64, 64),   S(68, 68),   S(68, 79),   S(79, 90),   S(79, 101),  S(90, 112),  S(90, 123),
            S(101, 134), S(101, 145), S(112, 156), S(112, 167), S(123, 178), S(123, 189), S(134, 200, 5)};
    if (middle) return m.Add({B(299, 365, 3), I(304, 368)});
    return m.Add({B(189, 365, 3), I(192, 368)});
}

// The oldest generation, in page order.
constexpr std::array<OldLayout, kShiyoPageCount> kTeiLayouts{{
    {128,
     {S(0, 0), I(12, 12), S(16, 16), S(27, 27), I(40, 40), I(44, 44), I(48, 48), S(52, 52, 6), B(118, 228, 6),
      I(124, 240)}},
    {88,
     {S(0, 0), I(12, 12), S(16, 16), S(27, 27), I(40, 40), S(44, 44), S(55, 55), S(66, 66), B(77, 187, 2),
      I(80, 192), I(84, 196)}},
    {120, SlabMoves(true), true},
    {572,
     {S(0, 0), I(12, 12), S(16, 16), S(27, 27), S(38, 38), I(52, 52), I(56, 56), S(60, 64, 14),
      S(170, 218, 22), S(368, 460, 17), B(555, 757, 13), I(568, 60)}},
    {112, {S(0, 0), I(12, 12), S(16, 16, 6), B(82, 192, 4), S(86, 196, 2), I(108, 220)}},
    {564,
     {S(0, 0), I(12, 12), S(16, 16, 17), S(159, 203, 22), S(357, 445, 17), B(544, 742, 12), B(556, 760),
      I(560, 756)}},
    {112, SlabMoves(false), true},
    {112, SlabMoves(false), true},
    {196, WallMoves(false)},
}};

// The middle generation's wall.
constexpr OldLayout kMiddleWall{320, WallMoves(true)};

// The moves spelled out with their places and widths settled when compiling: most are a few
// bytes, copied without a call.
template <class LayoutOf, std::size_t kIndex>
void ConvertOld(const char* old, ShiyoRule& rule) {
    static constexpr const OldLayout* L = LayoutOf{}(kIndex);
    // The layout distance as SetText writes "0.075".
    static constexpr char kDefaultDistance[kText] = {5, '0', '.', '0', '7', '5'};
    rule.FillImage([&](uint8_t* image) {
        [&]<std::size_t... K>(std::index_sequence<K...>) {
            (std::memcpy(image + L->moves.at[K].to, old + L->moves.at[K].from, L->moves.at[K].width), ...);
        }
        (std::make_index_sequence<L->moves.count>{});
        if constexpr (L->defaultDistance) {
            std::memcpy(image + SlabFields::LayoutDistance, kDefaultDistance, kText);
            image[SlabFields::LayoutFromDistance] = 0;
        }
    });
}

// One rule record of the generation at `bytes`; LayoutOf gives the old layout of its page at
// kIndex, or nullptr when the record is as in the current generation.
template <class LayoutOf, std::size_t kIndex>
void ReadRule(const char* bytes, ShiyoRule& rule) {
    if constexpr (LayoutOf{}(kIndex) != nullptr)
        ConvertOld<LayoutOf, kIndex>(bytes, rule);
    else
        rule.SetImage(bytes);
    CheckWeldRow(rule);
}

// The records past the end of the bytes are kept as they were, or cleared.
enum class RulesPastEnd { Keep, Clear };

// Calls f with each page's index 0..8 as a constant, so that what depends on the page alone
// is settled when compiling: a loop would test its counter and the page's layout per record.
template <class F>
void ForEachPageIndex(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (f(std::integral_constant<std::size_t, I>{}), ...); }
    (std::make_index_sequence<kShiyoPageCount>{});
}

// The pages a generation holds in an older layout, one bit per page index.
constexpr bool IsOldPage(unsigned oldPages, std::size_t index) { return (oldPages >> index & 1u) != 0; }

// Where the record of the page at `index` starts in a group of the current layout.
constexpr std::size_t CurrentRecordStart(std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start += kShiyoPages[i].recordSize;
    return start;
}

// True when the records of a group that are in the current layout hold finite reals and weld
// rows in the bar table, checked in the group's bytes, where they were just read, before they
// are copied: a test of a rule just written waits for the copy. Each place is tested once, with
// the places settled when compiling and the tests spelled out: a loop would add a test of its
// own for every value.
template <unsigned kOldPages>
bool CurrentRecordsValid(const char* group) {
    struct Places {
        std::array<std::size_t, 4 * kShiyoPageCount> reals{};
        std::array<std::size_t, kShiyoPageCount> weldRows{};
        std::size_t realCount = 0, weldRowCount = 0;
        bool currentAfterOld = false;
    };
    static constexpr Places kPlaces = [] {
        Places p;
        for (std::size_t i = 0; i < kShiyoPageCount; ++i) {
            if (IsOldPage(kOldPages, i)) continue;
            p.currentAfterOld = p.currentAfterOld || (i > 0 && IsOldPage(kOldPages, i - 1));
            const std::size_t start = CurrentRecordStart(i);
            const std::size_t first = p.realCount;
            for (uint16_t at : ShiyoRule::RealFields(kShiyoPages[i].page)) {
                bool repeated = false;  // a page with fewer than four reals repeats one
                for (std::size_t k = first; k < p.realCount; ++k)
                    repeated = repeated || p.reals[k] == start + at;
                if (!repeated) p.reals[p.realCount++] = start + at;
            }
            p.weldRows[p.weldRowCount++] = start + shiyo_field::WeldFromRow;
        }
        return p;
    }();
    // The places are those of the current layout: an old record before them would move them
    // (and the places of the copies too).
    static_assert(!kPlaces.currentAfterOld);
    if constexpr (kPlaces.weldRowCount == 0) {
        return true;
    } else {
        bool valid = true;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto finite = [group](std::size_t at) {
                float v;
                std::memcpy(&v, group + at, sizeof v);
                return std::isfinite(v);
            };
            ((valid &= finite(kPlaces.reals[I])), ...);
        }
        (std::make_index_sequence<kPlaces.realCount>{});
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto inTable = [group](std::size_t at) {
                int32_t row;
                std::memcpy(&row, group + at, sizeof row);
                return WeldRowInTable(row);
            };
            ((valid &= inTable(kPlaces.weldRows[I])), ...);
        }
        (std::make_index_sequence<kPlaces.weldRowCount>{});
        return valid;
    }
}

// Reads the groups of a generation whose pages of kOldPages are in an older layout, which
// LayoutOf gives for a page index when compiling; the other pages' records are as in the
// current generation.
template <unsigned kOldPages, class LayoutOf>
void ReadOldGroups(RuleBytes& in, ShiyoData& data, bool fillInner, RulesPastEnd past) {
    struct Layout {
        constexpr const OldLayout* operator()(std::size_t i) const {
            return IsOldPage(kOldPages, i) ? LayoutOf{}(i) : nullptr;
        }
    };
    static constexpr Layout kLayout;
    struct PageRecords {
        std::size_t size, start;  // start: in the group
    };
    static constexpr std::array<PageRecords, kShiyoPageCount> pages = [] {
        std::array<PageRecords, kShiyoPageCount> p{};
        std::size_t start = 0;
        for (std::size_t i = 0; i < kShiyoPageCount; ++i) {
            p[i] = {kLayout(i) ? kLayout(i)->size : kShiyoPages[i].recordSize, start};
            start += p[i].size;
        }
        return p;
    }();
    constexpr std::size_t groupSize = pages.back().start + pages.back().size;
    // Whole groups, with one test of what is left for each. A group whose current records
    // pass the check has them set with a copy each, found from the group's first byte and
    // first rule at places settled when compiling; a group that fails it is read record by
    // record, so that it stops where it always did.
    int group = 0;
    for (; group < kShiyoGroupCount && in.Remaining() >= groupSize; ++group) {
        const char* at = in.Take(groupSize).data();
        if (CurrentRecordsValid<kOldPages>(at)) {
            ShiyoRule* const rules = data.Rules.GroupRules(group);
            ForEachPageIndex([&](auto i) {
                ShiyoRule& rule = rules[i * kShiyoGroupCount];
                if constexpr (IsOldPage(kOldPages, i))
                    ReadRule<Layout, i>(at + pages[i].start, rule);
                else
                    rule.SetCheckedImage(at + CurrentRecordStart(i));
            });
        } else {
            ShiyoRule* const rules = data.Rules.GroupRules(group);
            ForEachPageIndex(
                [&](auto i) { ReadRule<Layout, i>(at + pages[i].start, rules[i * kShiyoGroupCount]); });
        }
        if (!fillInner) continue;
        for (ShiyoPage p : {ShiyoPage::RPlate, ShiyoPage::Slab, ShiyoPage::Doma}) {
            auto& rule = data.Rules.PageRules(p)[group];
            rule.FillEmptyText(SlabFields::UpperOuter, SlabFields::UpperInner);
            rule.FillEmptyText(SlabFields::LowerOuter, SlabFields::LowerInner);
        }
    }
    if (group == kShiyoGroupCount) {
        RecordReader rest(in.Take(std::min(in.Remaining(), kNamesAndSymbolsSize)));
        ReadNamesAndSymbols(rest, data);
        return;
    }
    // The group the bytes end in: its records while they last.
    ShiyoRule* const rules = data.Rules.GroupRules(group);
    bool done = false;
    ForEachPageIndex([&](auto i) {
        done = done || in.Remaining() < pages[i].size;
        if (!done)
            ReadRule<Layout, i>(in.Take(pages[i].size).data(), rules[i * kShiyoGroupCount]);
        else if (past == RulesPastEnd::Clear)
            rules[i * kShiyoGroupCount].Clear();
    });
    if (past == RulesPastEnd::Keep) return;
    for (const auto& p : kShiyoPages)
        for (int g = group + 1; g < kShiyoGroupCount; ++g) data.Rules.PageRules(p.page)[g].Clear();
}

void ReportBroken(const char* name) { Messages().Error(std::string(kShiyoBrokenMessage) + "\r\n" + name); }

// Reads a file into a copy of `target` with `read`, and takes the copy only when the whole
// file was accepted. False when the file was refused; a missing file is not an error.
template <class T, class Read>
bool ReadFileInto(const std::filesystem::path& folder, const char* name, T& target, Read read) {
    auto bytes = ReadIfPresent(folder, name);
    if (!bytes) return true;
    T copy = target;
    try {
        read(std::string_view(*bytes), copy);
    } catch (const RecordError&) {
        ReportBroken(name);
        return false;
    }
    target = std::move(copy);
    return true;
}

// Reads the rule file into `data` itself, whose symbols and markers are cleared, and clears
// the rules the file does not hold: a copy of the whole sheet (some 4 MB) for each read, or
// clearing rules that are read next, would cost more than the read. A refused file leaves the
// sheet as cleared, with the page names it had. False when the file was refused.
bool ReadRuleFileInto(const std::filesystem::path& folder, const char* name, ShiyoData& data,
                      void (*read)(RuleBytes&, ShiyoData&, RulesPastEnd)) {
    const auto path = FindFileNoCase(folder, name);
    if (!path) {
        data.Rules.ClearRules();
        return true;
    }
    // The page names follow every rule, so nothing that refuses the file or fails to read it
    // comes after them: the names need no keeping.
    auto restore = [&] {
        data.Rules.ClearRules();
        for (auto& t : data.Symbols) t.Clear();
        data.Markers = {};
    };
    struct Opened {
        int fd;
        ~Opened() {
            if (fd >= 0) ::close(fd);
        }
    } file{::open(path->c_str(), O_RDONLY | O_CLOEXEC)};
    try {
        struct stat st {};
        if (file.fd < 0 || ::fstat(file.fd, &st) != 0)
            throw FileError(FileError::Kind::Read, *path, "cannot read " + path->string());
        RuleBytes in(file.fd, static_cast<std::size_t>(st.st_size), *path);
        read(in, data, RulesPastEnd::Clear);
    } catch (const RecordError&) {
        restore();
        ReportBroken(name);
        return false;
    } catch (...) {
        restore();
        throw;
    }
    return true;
}

// The first of the names that the folder holds, or nullptr.
const char* FirstPresent(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (FileExistsNoCase(folder, n)) return n;
    return nullptr;
}

std::string Encode(auto write) {
    RecordWriter out;
    write(out);
    return out.Take();
}

void AddTypeFiles(AtomicFileSet& set, const ShiyoData& data, const std::filesystem::path& folder) {
    set.Add(ResolveFileNoCase(folder, kShiyoTypeFile), Encode([&](RecordWriter& o) { data.Types.Write(o); }));
    set.Add(ResolveFileNoCase(folder, kShiyoNameFile), Encode([&](RecordWriter& o) { data.Names.Write(o); }));
}

void AddKikakuFiles(AtomicFileSet& set, const ShiyoData& data, const FootingJointTable& joints,
                    const std::filesystem::path& folder) {
    set.Add(ResolveFileNoCase(folder, kShiyoKikakuFile), WriteShiyoKikaku(data));
    set.Add(ResolveFileNoCase(folder, kShiyoGradeListFile),
            Encode([&](RecordWriter& o) { WriteGradeList(o, data.GradeList); }));
    set.Add(ResolveFileNoCase(folder, kShiyoJointFile), Encode([&](RecordWriter& o) {
                for (const auto& j : joints) j.Write(o);
            }));
    set.Add(ResolveFileNoCase(folder, kShiyoBigColumnFile),
            Encode([&](RecordWriter& o) { data.BigColumn.Write(o); }));
    set.Add(ResolveFileNoCase(folder, kShiyoEGFile), Encode([&](RecordWriter& o) {
                for (const auto& e : data.EG) e.Write(o);
            }));
}

// Reads whole records of a fixed table while the file holds them.
template <class R, std::size_t N>
void ReadTable(RecordReader& in, std::array<R, N>& table) {
    for (auto& r : table) {
        if (in.Remaining() < R::Size) return;
        r.Read(in);
    }
}

void ReadCurrentRules(RuleBytes& in, ShiyoData& data, RulesPastEnd past) {
    struct None {
        constexpr const OldLayout* operator()(std::size_t) const { return nullptr; }
    };
    ReadOldGroups<0, None>(in, data, false, past);
}

void Read3XRules(RuleBytes& in, ShiyoData& data, RulesPastEnd past) {
    struct Wall {
        constexpr const OldLayout* operator()(std::size_t) const { return &kMiddleWall; }
    };
    ReadOldGroups<1u << PageIndex(ShiyoPage::Wall), Wall>(in, data, true, past);
}

void ReadTeiRules(RuleBytes& in, ShiyoData& data, RulesPastEnd past) {
    struct Oldest {
        constexpr const OldLayout* operator()(std::size_t i) const { return &kTeiLayouts[i]; }
    };
    ReadOldGroups<(1u << kShiyoPageCount) - 1, Oldest>(in, data, false, past);
}

}  // namespace

void ReadShiyoKikaku(std::string_view bytes, ShiyoData& data) {
    RuleBytes in(bytes);
    ReadCurrentRules(in, data, RulesPastEnd::Keep);
}

void ReadShiyoKikaku3X(std::string_view bytes, ShiyoData& data) {
    RuleBytes in(bytes);
    Read3XRules(in, data, RulesPastEnd::Keep);
}

void ReadShiyoKikakuTei(std::string_view bytes, ShiyoData& data) {
    RuleBytes in(bytes);
    ReadTeiRules(in, data, RulesPastEnd::Keep);
}

std::string WriteShiyoKikaku(const ShiyoData& data) {
    RecordWriter out;
    ForEachGroup([&](int g, int s, int n) {
        for (const auto& p : kShiyoPages) data.Rules.At(p.page, g, s, n).Write(out);
    });
    for (int s = 0; s < kShiyoSpecCount; ++s)
        for (int n = 0; n < kShiyoNamePages; ++n)
            for (const auto& p : kShiyoPages) {
                out.WriteShortString(data.Rules.PageName(p.page, s, n), kShiyoPageNameCapacity);
            }
    for (const auto& table : data.Symbols) ShiyoSymbolBlock::Write(out, table, data.Markers);
    return out.Take();
}

std::array<std::string, kShiyoSpecCount * kSymbolCount> SpecSymbolNamesOf(const ShiyoData& data) {
    std::array<std::string, kShiyoSpecCount * kSymbolCount> names;
    auto it = names.begin();
    for (const auto& table : data.Symbols) it = std::copy(table.Symbols.begin(), table.Symbols.end(), it);
    return names;
}

void SaveShiyoTypeFiles(const ShiyoData& data, const std::filesystem::path& folder) {
    AtomicFileSet set;
    AddTypeFiles(set, data, folder);
    set.Commit();
}

void SaveShiyoKikakuFiles(const ShiyoData& data, const FootingJointTable& joints,
                          const std::filesystem::path& folder) {
    AtomicFileSet set;
    AddKikakuFiles(set, data, joints, folder);
    set.Commit();
}

void SaveShiyoFiles(const ShiyoData& data, const FootingJointTable& joints,
                    const std::filesystem::path& folder) {
    AtomicFileSet set;
    AddTypeFiles(set, data, folder);
    AddKikakuFiles(set, data, joints, folder);
    set.Commit();
}

bool ReadShiyoTypeFiles(ShiyoData& data, const std::filesystem::path& folder) {
    const FolderListingScope listing(folder);  // names of older generations are looked for too
    bool ok = ReadFileInto(folder, kShiyoTypeFile, data.Types, [](std::string_view b, ShiyoTypeRecord& t) {
        // A short file changes only the bytes it holds: the rest comes from the record as it was.
        if (b.size() >= ShiyoTypeRecord::Size) {
            RecordReader in(b.substr(0, ShiyoTypeRecord::Size));
            t.Read(in);
            return;
        }
        const std::string image(std::string(b) +
                                Encode([&](RecordWriter& o) { t.Write(o); }).substr(b.size()));
        RecordReader in(image);
        t.Read(in);
    });
    if (const char* name = FirstPresent(folder, {kShiyoNameFile, kShiyoNameFileOld})) {
        ok = ReadFileInto(folder, name, data.Names,
                          [](std::string_view b, ShiyoNames& n) {
                              RecordReader in(b);
                              for (auto& s : n.Names) {
                                  if (in.Remaining() < 21) return;
                                  s = in.ReadShortString(20);
                              }
                          }) &&
             ok;
    }
    return ok;
}

bool ReadShiyoKikakuFiles(ShiyoData& data, FootingJointTable& joints, const std::filesystem::path& folder) {
    const FolderListingScope listing(folder);  // names of older generations are looked for too
    for (auto& t : data.Symbols) t.Clear();
    data.Markers = {};
    bool ok = true;
    if (const char* name =
            FirstPresent(folder, {kShiyoKikakuFile, kShiyoKikakuFile3X, kShiyoKikakuFileTei})) {
        auto reader = std::string_view(name) == kShiyoKikakuFile     ? &ReadCurrentRules
                      : std::string_view(name) == kShiyoKikakuFile3X ? &Read3XRules
                                                                     : &ReadTeiRules;
        ok = ReadRuleFileInto(folder, name, data, reader) && ok;
    } else {
        data.Rules.ClearRules();
    }
    if (const char* name = FirstPresent(folder, {kShiyoJointFile, kShiyoJointFileOld})) {
        ok = ReadFileInto(folder, name, joints,
                          [](std::string_view b, FootingJointTable& t) {
                              RecordReader in(b);
                              ReadTable(in, t);
                          }) &&
             ok;
    }
    if (const char* name = FirstPresent(folder, {kShiyoBigColumnFile, kShiyoBigColumnFileOld})) {
        ok = ReadFileInto(folder, name, data.BigColumn,
                          [](std::string_view b, BigColumnFormulas& f) {
                              RecordReader in(b);
                              for (auto* list : {&f.GroundBeam, &f.Beam})
                                  for (auto& s : *list) {
                                      if (in.Remaining() < 13) return;
                                      s = in.ReadShortString(12);
                                  }
                          }) &&
             ok;
    }
    ok = ReadFileInto(folder, kShiyoEGFile, data.EG,
                      [](std::string_view b, std::array<ShiyoEGRecord, kShiyoSpecCount>& t) {
                          RecordReader in(b);
                          ReadTable(in, t);
                      }) &&
         ok;
    return ok;
}

std::vector<std::string> BuildGradeList(const std::vector<std::string>& saved,
                                        const std::array<std::string, 101>& barGradeNames) {
    std::vector<std::string> list{kNoGradeName};
    for (const auto& n : saved)
        if (n != kNoGradeName) list.push_back(n);
    for (std::size_t i = 1; i < barGradeNames.size(); ++i) {
        const auto& n = barGradeNames[i];
        if (n.empty()) continue;
        if (std::find(list.begin() + 1, list.end(), n) == list.end()) list.push_back(n);
    }
    return list;
}

namespace {

std::vector<std::string> ReadSavedGradeList(const std::filesystem::path& folder) {
    std::vector<std::string> saved;
    ReadFileInto(folder, kShiyoGradeListFile, saved, [](std::string_view b, std::vector<std::string>& s) {
        RecordReader in(b);
        s = ReadGradeList(in);
    });
    return saved;
}

// False when a file of the copy was refused.
bool LoadFrom(ShiyoData& data, FootingJointTable& joints, const std::filesystem::path& folder) {
    AppState().SpecFolder = folder;
    const FolderListingScope listing(folder);  // one listing for both readers
    data.Names = ShiyoNames::Defaults();
    const bool types = ReadShiyoTypeFiles(data, folder);
    return ReadShiyoKikakuFiles(data, joints, folder) && types;
}

void NoteRefused(ShiyoRefused* refused, ShiyoSource which, bool ok) {
    if (!refused) return;
    (which == ShiyoSource::Shared ? refused->prog : refused->work) = !ok;
}

// A save of one copy; a copy whose files were refused when loaded is written only after the
// user agreed, and a folder that cannot be written is reported.
void SaveCopy(const ShiyoData& data, const FootingJointTable& joints, const std::filesystem::path& folder,
              bool refused) {
    if (refused && Messages().Confirm(kShiyoOverwriteRefused) != MsgResult::Yes) return;
    AppState().SpecFolder = folder;
    try {
        SaveShiyoFiles(data, joints, folder);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace

ShiyoSource OpenShiyo(ShiyoData& data, FootingJointTable& joints, const ShiyoFolders& folders,
                      const std::array<std::string, 101>& barGradeNames, ShiyoRefused* refused) {
    // A folder that cannot take the current rule file is reported; the window opens all the same.
    try {
        AppState().SpecFolder = folders.prog;
        if (!FileExistsNoCase(folders.prog, kShiyoKikakuFile)) {
            ReadShiyoKikakuFiles(data, joints, folders.prog);
            SaveShiyoKikakuFiles(data, joints, folders.prog);
        }
        AppState().SpecFolder = folders.work;
        if (!FileExistsNoCase(folders.work, kShiyoKikakuFile)) {
            bool ownOld = FileExistsNoCase(folders.work, kShiyoKikakuFileTei) ||
                          FileExistsNoCase(folders.work, kShiyoKikakuFile3X);
            ReadShiyoKikakuFiles(data, joints, ownOld ? folders.work : folders.prog);
            SaveShiyoKikakuFiles(data, joints, folders.work);
        }
    } catch (const FileError& e) {
        ShowFileError(e);
    }

    ShiyoSource source = ShiyoSource::Shared;
    if (FileExistsNoCase(folders.work, kShiyoTypeFile) &&
        Messages().Ask("仕様データは( " + folders.projectName +
                           " )用のデータを呼び込みますか？\r\n"
                           "     [いいえ]の場合は共有データを呼び込みます...",
                       MsgButtons::YesNo) == MsgResult::Yes)
        source = ShiyoSource::Project;
    const std::filesystem::path& loaded = source == ShiyoSource::Project ? folders.work : folders.prog;
    NoteRefused(refused, source, LoadFrom(data, joints, loaded));
    // The list goes with the copy shown, never with whatever folder this run used last.
    data.GradeList = BuildGradeList(ReadSavedGradeList(loaded), barGradeNames);
    return source;
}

void CloseShiyo(const ShiyoData& data, const FootingJointTable& joints, const ShiyoFolders& folders,
                const ShiyoRefused& refused) {
    if (Messages().Ask("この仕様データを( " + folders.projectName + " )のデータと同じ場所に保存しますか？",
                       MsgButtons::YesNo) == MsgResult::Yes)
        SaveCopy(data, joints, folders.work, refused.work);
    if (Messages().Ask("この仕様データを共有データとして保存しますか？", MsgButtons::YesNo) == MsgResult::Yes)
        SaveCopy(data, joints, folders.prog, refused.prog);
}

std::optional<ShiyoSource> LoadShiyoCopy(ShiyoData& data, FootingJointTable& joints,
                                         const ShiyoFolders& folders, ShiyoSource which,
                                         ShiyoRefused* refused) {
    bool shared = which == ShiyoSource::Shared;
    if (Messages().Ask(shared ? "共有仕様を呼込みます。\r\n\r\n実行してよろしいですか？"
                              : "当物件の仕様を呼込みます。\r\n\r\n実行してよろしいですか？",
                       MsgButtons::YesNo) != MsgResult::Yes)
        return std::nullopt;
    const auto& folder = shared ? folders.prog : folders.work;
    if (!FileExistsNoCase(folder, kShiyoTypeFile)) {
        Messages().Notice(shared ? "共有仕様のファイルがありません。" : "当物件仕様のファイルがありません。");
        return std::nullopt;
    }
    NoteRefused(refused, which, LoadFrom(data, joints, folder));
    return which;
}

void SaveShiyoCopy(const ShiyoData& data, const FootingJointTable& joints, const ShiyoFolders& folders,
                   ShiyoSource which, const ShiyoRefused& refused) {
    bool shared = which == ShiyoSource::Shared;
    if (Messages().Ask(shared
                           ? std::string("表示中の仕様を共有データとして保存していいですか？...")
                           : "表示中の仕様を" + folders.projectName + "の仕様として保存していいですか？...",
                       MsgButtons::YesNo) != MsgResult::Yes)
        return;
    SaveCopy(data, joints, shared ? folders.prog : folders.work, shared ? refused.prog : refused.work);
}

}  // namespace tesk
