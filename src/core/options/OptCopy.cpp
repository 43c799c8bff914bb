#include "core/options/OptCopy.h"

#include <algorithm>
#include <utility>

#include "core/base/Messages.h"
#include "core/options/OptEntry.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

bool IsZatsuType(int32_t type) { return type >= kFirstZatsuType && type <= kOptMemberTypes; }

template <class R>
int32_t AppendCopy(std::vector<R>& list, int32_t at) {
    R copy = list[At(at)];  // taken before the list may grow
    list.push_back(std::move(copy));
    return static_cast<int32_t>(list.size() - 1);
}

// A copy of record `at` of kind `kind` appended to its list; its index.
int32_t AppendSectionCopy(OptCalState& s, int32_t kind, int32_t at) {
    if (kind == 1) return AppendCopy(s.StairSections, at);
    if (kind == 2) return AppendCopy(s.ParapetSections, at);
    return AppendCopy(s.BalconySections, at);
}

void NameWorkSection(OptCalState& s, int32_t kind, std::string_view name) {
    if (kind == 1) s.WorkStair.Name.Set(name);
    if (kind == 2) s.WorkParapet.Name.Set(name);
    if (kind == 3) s.WorkBalcony.Name.Set(name);
}

// The sections of the source type's entries as the destination keeps them: stairs only in the
// stair type, each copied stair entry with a record of its own; parapets and balconies only
// between miscellaneous groups, behind the destination's; any other link is dropped.
struct Relinker {
    int32_t Source, Dest;
    bool SameList;  // the source's entries replace themselves: their stair records stay theirs
    std::vector<StepKindRecord>& Stairs;
    int32_t ParaBase, ParaCount, BalconyBase, BalconyCount;

    void operator()(OptEntryRecord& e) const {
        if (!IsSectionKind(e.SectionKind) || e.SectionIndex < 0 || e.SectionIndex >= kNoSection) return;
        const int32_t i = e.SectionIndex;
        const bool groups = IsZatsuType(Source) && IsZatsuType(Dest);
        if (e.SectionKind == 1 && Dest == kStairType && At(i) < Stairs.size()) {
            if (!SameList) e.SectionIndex = AppendCopy(Stairs, i);
        } else if (e.SectionKind == 2 && groups && i < ParaCount) {
            e.SectionIndex = i + ParaBase;
        } else if (e.SectionKind == 3 && groups && i < BalconyCount) {
            e.SectionIndex = i + BalconyBase;
        } else {
            e.SectionKind = 0;
            e.SectionIndex = kSectionNone;
        }
    }
};

}  // namespace

std::optional<std::vector<std::string>> CopyBoxItems(const OptCalState& s) {
    if (!ShownEntryRegistered(s)) {
        Messages().Notice(kCopyNeedsName);
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const OptEntryRecord& e : s.Entries)
        items.push_back(e.Name.Text() + "(" + EntryFloorName(e.FloorFrom) + "～" + EntryFloorName(e.FloorTo) +
                        ")" + e.Memo.Text());
    return items;
}

bool CopyEntryWithinType(OptCalState& s, int32_t pos) {
    if (Messages().Ask(kAskCopy, MsgButtons::YesCancel) == MsgResult::Cancel) return false;
    const std::string name = s.WorkEntry.Name.Text();
    if (pos < 0 || At(pos) >= s.Entries.size()) return false;
    const int32_t k = s.WorkEntry.SectionKind;
    const int32_t r = s.WorkEntry.SectionIndex;
    int32_t n = 0;
    if (IsSectionKind(k))
        n = r >= 0 && r < SectionCount(s, k) ? AppendSectionCopy(s, k, r) : SectionCount(s, k);
    const int32_t shown = s.EntryIndex;
    s.EntryIndex = pos;
    GetWorkEntry(s);
    s.EntryIndex = shown;
    OptEntryRecord& e = s.WorkEntry;
    if (IsSectionKind(e.SectionKind) && e.SectionIndex >= 0 &&
        e.SectionIndex < SectionCount(s, e.SectionKind)) {
        SectionPosition(s, e.SectionKind) = e.SectionKind == k ? n : SectionCount(s, e.SectionKind);
    } else {
        e.SectionKind = 0;
        e.SectionIndex = kSectionNone;
        if (IsSectionKind(k) && n < SectionCount(s, k)) {
            RemoveSectionRecord(s, k, n);
            ClearWorkSection(s, k);
        }
    }
    e.Name.Set(name);
    NameWorkSection(s, e.SectionKind, name);
    ShowEntryHeader(s);
    ShowEntryRows(s);
    return true;
}

std::vector<std::string> CopySourceItems() {
    std::vector<std::string> items{"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段"};
    for (const std::string& name : Defaults().ZatsuNames) items.push_back(name);
    return items;
}

bool CopyFromMemberType(OptCalState& s, int32_t source, bool overwrite, bool ask) {
    if (source < 1 || source > kOptMemberTypes) {
        Messages().Notice(kCopyNeedsSource);
        return false;
    }
    const int32_t dest = s.CurMemberType;
    if (ask) {
        const std::string text = CopySourceItems()[At(source - 1)] + "からコピーします。＜" +
                                 (overwrite ? "上書きコピー" : "追加コピー") + ">";
        if (Messages().Ask(text, MsgButtons::YesCancel) == MsgResult::Cancel) return false;
    }
    if (!MayChangeOptionData(s)) return false;
    if (ShownEntryRegistered(s)) {
        RegisterEntry(s);
        ShowNewEntry(s);
    }
    if (!WriteOptionFiles(s)) return false;  // the shown type stays as it is on screen
    std::vector<OptEntryRecord> entries;
    std::vector<ParaKindRecord> parapets;
    std::vector<BalconyKindRecord> balconies;
    if (!overwrite) {
        ReadOptionFiles(s);
        entries = s.Entries;
        if (IsZatsuType(dest)) {
            parapets = s.ParapetSections;
            balconies = s.BalconySections;
        }
    }
    s.CurMemberType = source;
    ClearWorkRows(s);
    if (!ReadOptionFiles(s)) {  // a damaged source is named and copies nothing
        s.CurMemberType = dest;
        ReadOptionFiles(s);
        ShowNewEntry(s);
        return false;
    }
    std::vector<StepKindRecord> stairs = s.StairSections;
    const Relinker relink{source,
                          dest,
                          overwrite && source == dest,
                          stairs,
                          static_cast<int32_t>(parapets.size()),
                          static_cast<int32_t>(s.ParapetSections.size()),
                          static_cast<int32_t>(balconies.size()),
                          static_cast<int32_t>(s.BalconySections.size())};
    for (OptEntryRecord e : s.Entries) {
        relink(e);
        entries.push_back(e);
    }
    if (IsZatsuType(source) && IsZatsuType(dest)) {
        parapets.insert(parapets.end(), s.ParapetSections.begin(), s.ParapetSections.end());
        balconies.insert(balconies.end(), s.BalconySections.begin(), s.BalconySections.end());
    }
    s.Entries = std::move(entries);
    s.ParapetSections = std::move(parapets);
    s.BalconySections = std::move(balconies);
    s.StairSections = std::move(stairs);
    s.CurMemberType = dest;
    const bool ok = WriteOptionFiles(s);
    ReadOptionFiles(s);
    ShowNewEntry(s);
    return ok;
}

}  // namespace tesk
