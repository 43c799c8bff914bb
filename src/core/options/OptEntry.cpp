#include "core/options/OptEntry.h"

namespace tesk {

void PutWorkEntry(OptCalState&) {}
void GetWorkEntry(OptCalState&) {}
void ClearWorkRows(OptCalState&) {}
void RegisterEntry(OptCalState&) {}
bool ShownEntryRegistered(const OptCalState&) { return false; }
void ShowNewEntry(OptCalState&) {}
void SetNewEntryDefaults(OptCalState&) {}
bool RegisterNewEntry(OptCalState&) { return false; }
OptHeaderTexts ShowEntryHeader(OptCalState&) { return {}; }
void ShowEntryRows(OptCalState&) {}
void ClearFormulaGrids(OptCalState&) {}
std::array<std::string, kOptMemberTypes> ShowEntryCounts(const OptCalState&) { return {}; }
std::array<std::string, 19> EarthItemNames(int32_t) { return {}; }
std::string PutEntryName(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutMultiplier(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutAnchorFactor(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutJointFactor(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutExtraFactor(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutNumeralA(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutNumeralB(OptCalState&, std::string_view) { return {}; }
std::optional<std::string> PutNumeralC(OptCalState&, std::string_view) { return {}; }
int32_t PutFromFloor(OptCalState&, int32_t) { return 0; }
int32_t PutToFloor(OptCalState&, int32_t, int32_t) { return 0; }
std::string PutBarName(OptCalState&, std::string_view) { return {}; }
void PutEntryMemo(OptCalState&, std::string_view) {}
bool InitializeEntry(OptCalState&, std::string_view) { return false; }
bool EraseEntry(OptCalState&, std::string_view) { return false; }
void DeleteShownEntry(OptCalState&) {}
void DecrementEntryCount(OptCalState&) {}

}  // namespace tesk
