#include "core/calc/CalcRunNotes.h"

#include <algorithm>

#include "core/base/Messages.h"
#include "core/calc/CalcJoints.h"

namespace tesk {

namespace {

// More lines would push the message off the screen; the first ones show where to look.
constexpr std::size_t kEndLinesShown = 10;

}  // namespace

bool CalcRunNotes::Holds(std::string_view key) const { return std::ranges::find(keys_, key) != keys_.end(); }

bool CalcRunNotes::ShowOnce(std::string_view key, std::string_view text) {
    if (Holds(key)) return false;
    keys_.emplace_back(key);
    Messages().Error(text);
    return true;
}

void RunEndNames::NameAtEnd(std::string_view heading, std::string_view line) {
    std::pair<std::string, std::string> entry{heading, line};
    if (std::ranges::find(named_, entry) == named_.end()) named_.push_back(std::move(entry));
}

std::string RunEndNames::EndText() const {
    std::string text;
    std::vector<std::string_view> headings;
    for (const auto& [heading, line] : named_)
        if (std::ranges::find(headings, heading) == headings.end()) headings.push_back(heading);
    for (const std::string_view heading : headings) {
        text += (text.empty() ? "" : "\r\n") + std::string(heading);
        std::size_t n = 0;
        for (const auto& [h, line] : named_)
            if (h == heading && ++n <= kEndLinesShown) text += "\r\n　" + line;
        if (n > kEndLinesShown) text += "\r\n　ほか" + std::to_string(n - kEndLinesShown) + "件";
    }
    return text;
}

int32_t WeldSlotOrReport(CalcGasStrings& slots, CalcRunNotes& notes, std::string_view label) {
    const int32_t slot = GasStringSlot(slots, label);
    if (slot == 0) notes.ShowOnce("weld slots full", std::string(kWeldSlotsFullMessage) + std::string(label));
    return slot;
}

}  // namespace tesk
