#include "core/options/OptCalWindow.h"

namespace tesk {

void OpenOptCal(OptCalState&, const std::filesystem::path&, const std::filesystem::path&) {}
std::string OptCalCaption(std::string_view) { return {}; }
std::vector<std::string> ReadSlitTypeNames(const std::filesystem::path&) { return {}; }
bool CloseOptCal(OptCalState&, bool) { return true; }
bool SwitchMemberType(OptCalState&, int32_t) { return false; }
int32_t NextMemberType(int32_t type) { return type % 11 + 1; }
bool NextEntry(OptCalState&) { return false; }
bool PrevEntry(OptCalState&) { return false; }
bool FollowingEntry(OptCalState&) { return false; }
OptField NextHeaderField(OptCalState&, OptField field) { return field; }
std::string ToggleMemo(OptCalState&, int32_t) { return {}; }
EarthChoice ChooseEarthItem(OptCalState&, int32_t) { return EarthChoice::Refused; }
void ChooseSlitType(OptCalState&, std::string_view) {}
std::string EarthSlotTitle(const OptCalState&, int32_t) { return {}; }
std::vector<std::string> ConcreteStripItems(const OptCalState&) { return {}; }
std::vector<std::string> FormworkStripItems() { return {}; }
int32_t ScrollTypeStrip(int32_t first, bool) { return first; }

}  // namespace tesk
