#include "core/calc/CalcRunNotes.h"

#include <algorithm>

#include "core/base/Messages.h"
#include "core/calc/CalcJoints.h"

namespace tesk {

bool CalcRunNotes::Holds(std::string_view key) const { return std::ranges::find(keys_, key) != keys_.end(); }

bool CalcRunNotes::ShowOnce(std::string_view key, std::string_view text) {
    if (Holds(key)) return false;
    keys_.emplace_back(key);
    Messages().Error(text);
    return true;
}

int32_t WeldSlotOrReport(CalcGasStrings& slots, CalcRunNotes& notes, std::string_view label) {
    const int32_t slot = GasStringSlot(slots, label);
    if (slot == 0) notes.ShowOnce("weld slots full", std::string(kWeldSlotsFullMessage) + std::string(label));
    return slot;
}

}  // namespace tesk
