#include "core/lists/LstNames.h"

#include "core/base/Messages.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// Byte length of the head before the first "." or digit.
std::size_t PrefixBytes(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '.' && !(text[i] >= '0' && text[i] <= '9')) ++i;
    return i;
}

}  // namespace

NameHit FindLstName(const ListMenu& m, std::string_view name, int32_t floor) {
    if (m.LstKind < kLstFooting || m.LstKind > kLstVoidSlab) return {};
    if (name == "=" || name == "-") return {m.LstIndex > 0 ? m.LstIndex - 1 : kNotFound, false};
    const char first = name.empty() ? '\0' : name[0];
    const char* prefixMessage = nullptr;
    if (m.LstKind == kLstFooting && first != 'F' && first != 'f')
        prefixMessage = "基礎名は f か F を先頭につけてください";
    if (m.LstKind == kLstColumn && first != 'C' && first != 'c')
        prefixMessage = "柱名は c か C を先頭につけてください";
    if (m.LstKind == kLstBaseColumn && first != 'C' && first != 'c')
        prefixMessage = "基礎柱名は c か C を先頭につけてください";
    if (prefixMessage) {
        Messages().Error(prefixMessage);
        return {0, true};
    }
    NameHit hit;
    const int32_t n = GetLstCount(m.Data, m.LstKind, floor);
    for (int32_t i = 0; i < n; ++i) {
        if (LstEntryName(m, floor, i) != name) continue;
        if (i != m.LstIndex || floor != AppState().CurrentFloor) hit.index = i;
    }
    return hit;
}

std::vector<std::string> LstNames(const ListMenu& m) {
    std::vector<std::string> out;
    const int32_t n = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    for (int32_t i = 0; i < n; ++i) out.push_back(LstEntryName(m, AppState().CurrentFloor, i));
    return out;
}

std::string ProposeLstName(const ListMenu& m) {
    const int32_t n = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    if (n > 0) {
        std::string last = LstEntryName(m, AppState().CurrentFloor, n - 1);
        last.resize(PrefixBytes(last));
        if (!last.empty()) return last;
    }
    return DefaultLstPrefix(m);
}

std::string DefaultLstPrefix(const ListMenu& m) {
    switch (m.LstKind) {
        case kLstFooting:
            return "F";
        case kLstColumn:
        case kLstBaseColumn:
            return "C";
        case kLstGirder:
            return AppState().CurrentFloor == 1 ? "FG" : "G";
        case kLstRPlate:
            return "FS";
        case kLstSlab:
            return "S";
        case kLstWall:
            return "W";
        default:
            return "";
    }
}

int32_t NamePrefixLength(std::string_view text) {
    auto chars = [](std::string_view s) {
        int32_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    std::size_t head = PrefixBytes(text);
    return head < text.size() ? chars(text.substr(0, head)) : chars(text) + 1;
}

}  // namespace tesk
