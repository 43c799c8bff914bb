#include "core/shiyo/ShiyoRules.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/base/ShiftJis.h"

namespace tesk {

void ShiyoRule::ThrowBeyond(std::size_t offset) const {
    throw std::out_of_range("field at " + std::to_string(offset) + " beyond a record of " +
                            std::to_string(Size()) + " bytes");
}

std::string ShiyoRule::Text(std::size_t offset, std::size_t capacity) const {
    Need(offset, capacity + 1);
    std::size_t len = std::min<std::size_t>(bytes_[offset], capacity);
    return SjisToUtf8(std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset + 1, len));
}

void ShiyoRule::SetText(std::size_t offset, std::string_view utf8, std::size_t capacity) {
    Need(offset, capacity + 1);
    std::string sjis = Utf8ToSjis(utf8);
    auto cut = SjisCutBytes(sjis, capacity);
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), capacity + 1, uint8_t{0});
    bytes_[offset] = static_cast<uint8_t>(cut.size());
    std::memcpy(bytes_.data() + offset + 1, cut.data(), cut.size());
}

void ShiyoRule::CopyText(std::size_t from, std::size_t to, std::size_t capacity) {
    Need(from, capacity + 1);
    Need(to, capacity + 1);
    const uint8_t* text = bytes_.data() + from + 1;
    const std::size_t len = std::min<std::size_t>(bytes_[from], capacity);
    if (!std::all_of(text, text + len, [](uint8_t c) { return c < 0x80; })) {
        SetText(to, Text(from, capacity), capacity);
        return;
    }
    std::memmove(bytes_.data() + to + 1, text, len);
    std::memset(bytes_.data() + to + 1 + len, 0, capacity - len);
    bytes_[to] = static_cast<uint8_t>(len);
}

void ShiyoRule::FillEmptyText(std::size_t from, std::size_t to, std::size_t capacity) {
    Need(from, capacity + 1);
    Need(to, capacity + 1);
    uint8_t* const image = bytes_.data();
    if (image[to] != 0) return;
    if (image[from] == 0)
        std::memset(image + to, 0, capacity + 1);
    else
        CopyText(from, to, capacity);
}

int32_t ShiyoRule::Int(std::size_t offset) const {
    Need(offset, 4);
    int32_t v;
    std::memcpy(&v, bytes_.data() + offset, 4);
    return v;
}

void ShiyoRule::SetInt(std::size_t offset, int32_t v) {
    Need(offset, 4);
    std::memcpy(bytes_.data() + offset, &v, 4);
}

float ShiyoRule::Real(std::size_t offset) const {
    Need(offset, 4);
    float v;
    std::memcpy(&v, bytes_.data() + offset, 4);
    return v;
}

void ShiyoRule::SetReal(std::size_t offset, float v) {
    Need(offset, 4);
    std::memcpy(bytes_.data() + offset, &v, 4);
}

uint8_t ShiyoRule::Flag(std::size_t offset) const {
    Need(offset, 1);
    return bytes_[offset];
}

void ShiyoRule::SetFlag(std::size_t offset, uint8_t v) {
    Need(offset, 1);
    bytes_[offset] = v;
}

std::string_view ShiyoRule::Bytes() const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()), Size());
}

void ShiyoRule::SetBytes(std::string_view bytes) {
    if (bytes.size() != Size()) throw std::invalid_argument("rule image of the wrong size");
    SetImage(bytes.data());
}

void ShiyoRule::ThrowNotFinite(const void* image) const {
    for (uint16_t at : kRealFields[PageIndex(page_)])
        RecordReader(std::string_view(static_cast<const char*>(image) + at, 4)).ReadSingle();
    throw std::logic_error("a real was not finite and then was");  // not reached
}

void ShiyoRule::Write(RecordWriter& out) const { out.WriteBytes(Bytes()); }

ShiyoRuleStore::ShiyoRuleStore()
    : names_(static_cast<std::size_t>(kShiyoPageCount * kShiyoSpecCount * kShiyoNamePages)) {
    rules_.reserve(
        static_cast<std::size_t>(kShiyoPageCount * kShiyoGradeColumns * kShiyoSpecCount * kShiyoNamePages));
    for (const auto& p : kShiyoPages)
        for (int i = 0; i < kShiyoGradeColumns * kShiyoSpecCount * kShiyoNamePages; ++i)
            rules_.emplace_back(p.page);
}

namespace {
void CheckIndexes(int grade, int spec, int namePage) {
    // As unsigned, a negative index is above the range too: one test each, for every rule read.
    if (static_cast<unsigned>(grade) >= kShiyoGradeColumns ||
        static_cast<unsigned>(spec) >= kShiyoSpecCount || static_cast<unsigned>(namePage) >= kShiyoNamePages)
        throw std::out_of_range("rule index outside the store");
}
}  // namespace

std::size_t ShiyoRuleStore::RuleIndex(ShiyoPage page, int grade, int spec, int namePage) {
    CheckIndexes(grade, spec, namePage);
    return static_cast<std::size_t>(
        ((PageIndex(page) * kShiyoGradeColumns + grade) * kShiyoSpecCount + spec) * kShiyoNamePages +
        namePage);
}

std::size_t ShiyoRuleStore::NameIndex(ShiyoPage page, int spec, int namePage) {
    CheckIndexes(0, spec, namePage);
    return static_cast<std::size_t>((PageIndex(page) * kShiyoSpecCount + spec) * kShiyoNamePages + namePage);
}

ShiyoRule& ShiyoRuleStore::At(ShiyoPage page, int grade, int spec, int namePage) {
    return rules_[RuleIndex(page, grade, spec, namePage)];
}

const ShiyoRule& ShiyoRuleStore::At(ShiyoPage page, int grade, int spec, int namePage) const {
    return rules_[RuleIndex(page, grade, spec, namePage)];
}

std::string& ShiyoRuleStore::PageName(ShiyoPage page, int spec, int namePage) {
    return names_[NameIndex(page, spec, namePage)];
}

const std::string& ShiyoRuleStore::PageName(ShiyoPage page, int spec, int namePage) const {
    return names_[NameIndex(page, spec, namePage)];
}

void ShiyoRuleStore::ClearRules() {
    for (auto& r : rules_) r.Clear();
}

}  // namespace tesk
