#include "core/calc/CalcSettings.h"

#include <optional>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLoad.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

template <class IO>
void CalcConditionRecord::Fields(IO& io) {
    io.Field(ShiyoChoice);
    io.Field(PanelMinus);
    io.Field(KgOutput);
    io.Field(KisoConSplit);
    io.Field(SuteconPanel);
    io.Field(OpenInside);
    io.Field(UpKata);
    io.Field(LossRate);
    io.Field(reserved14);
    io.Field(YoboriPattern);
}

void CalcConditionRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void CalcConditionRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void CalcCondition2Record::Fields(IO& io) {
    io.Field(OpenLack);
    io.Field(reserved1);
    io.Field(EarthMode);
    io.Field(StrJointDepth);
    io.Field(ConCalc);
    io.Field(KataCalc);
    io.Field(IronCalc);
    io.Field(ColumnJointLen);
    io.Field(reserved28);
    io.Field(SuteChiCalc);
    io.Field(reserved47);
}

void CalcCondition2Record::Read(RecordReader& in) { ReadFields(in, *this); }
void CalcCondition2Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void ZatsuOptionRecord::Fields(IO& io) {
    io.Field(SlabName1);
    io.Field(WallName1);
    io.Field(SlabTo1);
    io.Field(WallTo1);
    io.Field(SlabName2);
    io.Field(WallName2);
    io.Field(SlabTo2);
    io.Field(WallTo2);
}

void ZatsuOptionRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ZatsuOptionRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void GAncCon2Record::Fields(IO& io) {
    for (AnchorRule* half : {&Top, &Bottom}) {
        io.Field(half->Rule);
        io.Field(half->Millimetres);
        io.Field(half->Divisor1);
        io.Field(half->Divisor2);
    }
}

template <class IO>
void GAncCon2Record::OldFields(IO& io) {
    for (AnchorRule* half : {&Top, &Bottom}) {
        io.Field(half->Rule);
        io.Field(half->Millimetres);
        io.Field(half->Divisor1);
    }
}

void GAncCon2Record::Read(RecordReader& in) { ReadFields(in, *this); }
void GAncCon2Record::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class R>
void ReadSettings(std::string_view bytes, R& r) {
    RecordReader in(bytes);
    PartialFieldReader io(in);
    r.Fields(io);
}

template void ReadSettings(std::string_view, CalcConditionRecord&);
template void ReadSettings(std::string_view, CalcCondition2Record&);
template void ReadSettings(std::string_view, ZatsuOptionRecord&);
template void ReadSettings(std::string_view, GAncCon2Record&);
template void ReadSettings(std::string_view, GasStringTable&);

void ReadOldGAncCon(std::string_view bytes, GAncCon2Record& r) {
    RecordReader in(bytes);
    PartialFieldReader io(in);
    r.OldFields(io);
}

void GasStringTable::Read(RecordReader& in) { ReadFields(in, *this); }
void GasStringTable::Write(RecordWriter& out) const { WriteFields(out, *this); }

namespace {

// "D13/D16": the first name and the slash cut to 5 Shift-JIS bytes, the whole to 9.
std::string PairLabel(const std::string& first, const std::string& second) {
    const std::string head(SjisCutBytes(Utf8ToSjis(first + "/"), 5));
    const std::string whole(SjisCutBytes(head + Utf8ToSjis(second), 9));
    return SjisToUtf8(whole);
}

}  // namespace

GasStringTable BuildGasStrings(const std::array<std::string, 21>& dia) {
    GasStringTable t;
    int slot = 0;
    for (int i = 1; i <= 20; ++i) t.Slots[slot++].Set(dia[i]);
    for (int i = 1; i <= 19; ++i) {
        t.Slots[slot++].Set(PairLabel(dia[i], dia[i + 1]));
        if (i <= 18) t.Slots[slot++].Set(PairLabel(dia[i], dia[i + 2]));
    }
    return t;
}

CalcUnitState& CalcVars() {
    static CalcUnitState vars;
    return vars;
}

namespace {

namespace fs = std::filesystem;

// A file of one value; a file shorter than the value leaves it as it was.
template <class T>
struct ValueRecord {
    T& v;
    template <class IO>
    void Fields(IO& io) {
        io.Field(v);
    }
};

// The bytes of a settings file, or nullopt when it is missing. One that cannot be read is
// shown and taken for missing, so that its defaults stay.
std::optional<std::string> SettingsBytes(const fs::path& dir, std::string_view name) {
    try {
        return ReadIfPresent(dir, name);
    } catch (const FileError& e) {
        ShowFileError(e);
        return std::nullopt;
    }
}

template <class R>
bool ReadSettingsFile(const fs::path& dir, std::string_view name, R& r) {
    auto bytes = SettingsBytes(dir, name);
    if (bytes) ReadSettings(*bytes, r);
    return bytes.has_value();
}

template <class T>
bool ReadValueFile(const fs::path& dir, std::string_view name, T& v) {
    ValueRecord<T> r{v};
    return ReadSettingsFile(dir, name, r);
}

// IsSuteKataFS.tes: its two bytes.
struct SuteKataRecord {
    std::array<uint8_t, 2>& off;
    template <class IO>
    void Fields(IO& io) {
        io.Field(off[0]);
        io.Field(off[1]);
    }
};

// The shiyo files a project without its own copy takes from the shared folder.
constexpr const char* kCopiedShiyoFiles[] = {kShiyoTypeFile,      kShiyoKikakuFile,    kShiyoJointFile,
                                             kShiyoBigColumnFile, kShiyoGradeListFile, kShiyoNameFile};

// Copies `name` from the shared folder when the work folder lacks it; a copy that fails leaves
// the file missing for the loaders.
void CopyMissingShiyoFile(const fs::path& workDir, const fs::path& progDir, std::string_view name) {
    if (FileExistsNoCase(workDir, name)) return;
    auto from = FindFileNoCase(progDir, name);
    if (!from) return;
    try {
        CopyFileAtomic(*from, workDir / fs::path(name));
    } catch (const FileError&) {
    }
}

// The fields of the two condition records and the values of the store they hold, one list
// for both directions: copy(record field, value).
template <class R, class C, class U, class Copy>
void PairCondition(R& r, C& c, U& u, Copy copy) {
    copy(r.ShiyoChoice, c.ShiyoChoice);
    copy(r.PanelMinus, c.PanelMinus);
    copy(r.KgOutput, c.KgOutput);
    copy(r.KisoConSplit, c.KisoConSplit);
    copy(r.SuteconPanel, c.SuteconPanel);
    copy(r.OpenInside, c.OpenInside);
    copy(r.UpKata, c.UpKata);
    copy(r.LossRate, c.LossRate);
    copy(r.YoboriPattern, u.YoboriPattern);
}

template <class R, class C, class U, class Copy>
void PairCondition2(R& r, C& c, U& u, Copy copy) {
    copy(r.OpenLack, c.OpenLack);
    copy(r.EarthMode, c.EarthMode);
    copy(r.StrJointDepth, u.StrJointDepth);
    copy(r.ConCalc, c.ConCalc);
    copy(r.KataCalc, c.KataCalc);
    copy(r.IronCalc, c.IronCalc);
    copy(r.ColumnJointLen, u.ColumnJointLen);
    copy(r.SuteChiCalc, c.SuteChiCalc);
}

struct IntoRecord {
    template <class F, class V>
    void operator()(F& field, const V& v) const {
        field = v;
    }
    void operator()(FszStr<6>& field, const std::string& v) const { field.Set(v); }
};

struct FromRecord {
    template <class F, class V>
    void operator()(const F& field, V& v) const {
        v = field;
    }
    void operator()(const FszStr<6>& field, std::string& v) const { v = field.Text(); }
};

void LoadConditionRecords(CalcConditions& c, CalcUnitState& u, const fs::path& workDir,
                          const fs::path& progDir) {
    // What the file does not hold keeps the defaults of a new project.
    c.SuteconPanel = c.OpenInside = c.UpKata = 0;
    u.YoboriPattern = 3;
    CalcConditionRecord cond = MakeCalcCondition(c, u);
    if (ReadSettingsFile(workDir, kCalcConditionFile, cond)) {
        u.CalcCond = cond;
        PairCondition(cond, c, u, FromRecord{});
    }

    u.StrJointDepth = 1.5f;
    u.ColumnJointLen = 0;
    c.EarthMode = 0;
    c.OpenLack = 0;
    c.ConCalc = c.KataCalc = c.IronCalc = 1;
    c.SuteChiCalc = "1";
    CalcCondition2Record cond2 = MakeCalcCondition2(c, u);
    if (ReadSettingsFile(workDir, kCalcCondition2File, cond2)) {
        u.CalcCond2 = cond2;
        PairCondition2(cond2, c, u, FromRecord{});
    } else if (ReadValueFile(progDir, kStrJointFile, u.StrJointDepth)) {
        u.CalcCond2.StrJointDepth = u.StrJointDepth;
    }
}

}  // namespace

namespace {

// LTEIJNew.tes: the shortest, then the longest, stock-length index of bar rows 1..100.
struct TeiRangeRecord {
    TeiRangeTable& range;
    template <class IO>
    void Fields(IO& io) {
        for (auto& bound : range)
            for (int r = 1; r <= 100; ++r) io.Field(bound[static_cast<std::size_t>(r)]);
    }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

}  // namespace

bool ReadTeiRange(const fs::path& workDir, const fs::path& progDir, TeiRangeTable& range) {
    TeiRangeRecord file{range};
    if (ReadSettingsFile(workDir, kTeiRangeFile, file) || ReadSettingsFile(progDir, kTeiRangeFile, file))
        return true;
    SetDefaultTeiRanges(range);
    return false;
}

std::string TeiRangeImage(const TeiRangeTable& range) {
    return RecordImage(TeiRangeRecord{const_cast<TeiRangeTable&>(range)});
}

void SetDefaultTeiRange(TeiRangeTable& range, int row) {
    range[0][static_cast<std::size_t>(row)] = 0;
    range[1][static_cast<std::size_t>(row)] = row <= 2 ? 5 : 9;
}

void SetDefaultTeiRanges(TeiRangeTable& range) {
    for (int r = 1; r <= 100; ++r) SetDefaultTeiRange(range, r);
}

void SetTeiLengths() {
    InputDefaultsState& d = Defaults();
    for (std::size_t i = 0; i < d.TeiLengths.size(); ++i)
        d.TeiLengths[i] = 3.5f + 0.5f * static_cast<float>(i);
}

bool LoadStockLengths(const fs::path& workDir, const fs::path& progDir) {
    SetTeiLengths();
    if (ReadTeiRange(workDir, progDir, Defaults().TeiRange)) return true;
    Messages().Error(kNoTeiRangeMessage);
    return false;
}

CalcConditionRecord MakeCalcCondition(const CalcConditions& c, const CalcUnitState& u) {
    CalcConditionRecord r = u.CalcCond;
    PairCondition(r, c, u, IntoRecord{});
    return r;
}

CalcCondition2Record MakeCalcCondition2(const CalcConditions& c, const CalcUnitState& u) {
    CalcCondition2Record r = u.CalcCond2;
    PairCondition2(r, c, u, IntoRecord{});
    return r;
}

bool LoadCalcSettings(CalcConditions& c, GasStringTable& gas, const fs::path& workDir,
                      const fs::path& progDir) {
    CalcUnitState& u = CalcVars();
    c.ProjectHasShiyo = FileExistsNoCase(workDir, kShiyoKikakuFile) ? 1 : 0;
    c.ShiyoChoice = c.ProjectHasShiyo ? 2 : 1;
    if (!c.ProjectHasShiyo) {
        if (!FileExistsNoCase(progDir, kShiyoKikakuFile)) {
            Messages().Error(kCheckShiyoMessage);
            return false;
        }
        for (const char* name : kCopiedShiyoFiles) CopyMissingShiyoFile(workDir, progDir, name);
    }
    CopyMissingShiyoFile(workDir, progDir, kShiyoEGFile);

    c.PanelMinus = 2;
    c.KgOutput = 1;
    c.KisoConSplit = 0;
    c.CalcRange = c.CalcType = c.CalcFloor = 1;

    std::array<std::string, 21> dia;
    for (int i = 1; i <= 20; ++i) dia[i] = Defaults().MxRangeData.DiaNames[i];
    gas = BuildGasStrings(dia);
    ReadSettingsFile(workDir, kGasStringFile, gas);

    AppState().CurrentFloor = 1;

    u.Zatsu = ZatsuOptionRecord{};
    ReadSettingsFile(workDir, kZatsuOptionFile, u.Zatsu);

    c.GRangeMode = 0;
    ReadValueFile(workDir, kGRangeModeFile, c.GRangeMode);
    c.ColumnHookMode = 0;
    c.GAncCon = GAncCon2Record{};
    if (!ReadSettingsFile(workDir, kGAncCon2File, c.GAncCon))
        if (auto old = SettingsBytes(workDir, kGAncConOldFile)) ReadOldGAncCon(*old, c.GAncCon);
    c.HunchToTop = 0;
    ReadValueFile(workDir, kHunchToTopFile, c.HunchToTop);
    c.HunchToTopUp = 1;
    ReadValueFile(workDir, kHunchToTopUpFile, c.HunchToTopUp);
    c.RMinusF = 1;
    ReadValueFile(workDir, kRMinusFFile, c.RMinusF);
    ReadValueFile(workDir, kColumnHookModeFile, c.ColumnHookMode);

    FszStr<10> fix;
    fix.Set("0.5");
    ReadValueFile(workDir, kYoboriDataFile, fix);
    u.YoboriFix = fix.Text();

    LoadConditionRecords(c, u, workDir, progDir);

    c.SuteKataOff = {};
    SuteKataRecord suteKata{c.SuteKataOff};
    ReadSettingsFile(workDir, kSuteKataFile, suteKata);
    c.SpanBasis = 0;
    ReadValueFile(progDir, kCalcCustomizeFile, c.SpanBasis);
    return true;
}

namespace {

// The bytes of the files of one value.
std::string Int32Image(int32_t v) {
    RecordWriter out;
    out.WriteInt32(v);
    return out.Take();
}

std::string ByteImage(uint8_t v) { return std::string(1, static_cast<char>(v)); }

std::string SingleImage(float v) {
    RecordWriter out;
    out.WriteSingle(v);
    return out.Take();
}

std::string ShortStringImage(std::string_view utf8, std::size_t capacity) {
    RecordWriter out;
    out.WriteShortString(utf8, capacity);
    return out.Take();
}

template <class Set>
void WriteSet(Set& set, const fs::path& dir, std::string_view name, std::string_view bytes) {
    set.Add(ResolveFileNoCase(dir, name), bytes);
}

}  // namespace

std::array<NamedImage, 3> RunConditionImages(const CalcConditionRecord& cond,
                                             const CalcCondition2Record& cond2, std::string_view yoboriFix) {
    return {{{kCalcConditionFile, RecordImage(cond)},
             {kCalcCondition2File, RecordImage(cond2)},
             {kYoboriDataFile, ShortStringImage(yoboriFix, 10)}}};
}

void WriteRunConditionFiles(const CalcUnitState& u, const fs::path& workDir) {
    AtomicFileSet set;
    for (const NamedImage& f : RunConditionImages(u.CalcCond, u.CalcCond2, u.YoboriFix))
        WriteSet(set, workDir, f.Name, f.Bytes);
    set.Commit();
}

void WriteRunSettingsFiles(const CalcConditions& c, const GasStringTable& gas, const CalcUnitState& u,
                           const fs::path& workDir) {
    // A re-run with the same controls rewrites nothing.
    UnchangedSkippingFileSet set;
    WriteSet(set, workDir, kGasStringFile, RecordImage(gas));
    WriteSet(set, workDir, kSuteKataFile, ByteImage(c.SuteKataOff[0]) + ByteImage(c.SuteKataOff[1]));
    WriteSet(set, workDir, kGasJointPtnFile, Int32Image(0));
    WriteSet(set, workDir, kGRangeModeFile, Int32Image(c.GRangeMode));
    WriteSet(set, workDir, kGAncCon2File, RecordImage(c.GAncCon));
    WriteSet(set, workDir, kHunchToTopFile, ByteImage(c.HunchToTop));
    WriteSet(set, workDir, kHunchToTopUpFile, ByteImage(c.HunchToTopUp));
    WriteSet(set, workDir, kRMinusFFile, ByteImage(c.RMinusF));
    WriteSet(set, workDir, kColumnHookModeFile, Int32Image(c.ColumnHookMode));
    WriteSet(set, workDir, kZatsuOptionFile, RecordImage(u.Zatsu));
    WriteSet(set, workDir, kTeiRangeFile, TeiRangeImage(Defaults().TeiRange));
    set.Commit();
}

void WriteZatsuOptionFile(const ZatsuOptionRecord& z, const fs::path& workDir) {
    WriteFileAtomic(ResolveFileNoCase(workDir, kZatsuOptionFile), RecordImage(z));
}

void WriteStrJointFile(float depth, const fs::path& progDir) {
    WriteFileAtomic(ResolveFileNoCase(progDir, kStrJointFile), SingleImage(depth));
}

void WriteCalcCustomizeFile(int32_t spanBasis, const fs::path& progDir) {
    WriteFileAtomic(ResolveFileNoCase(progDir, kCalcCustomizeFile), Int32Image(spanBasis));
}

}  // namespace tesk
