#include "core/options/OptCopy.h"

namespace tesk {

std::optional<std::vector<std::string>> CopyBoxItems(const OptCalState&) { return std::nullopt; }
bool CopyEntryWithinType(OptCalState&, int32_t) { return false; }
std::vector<std::string> CopySourceItems() { return {}; }
bool CopyFromMemberType(OptCalState&, int32_t, bool, bool) { return false; }

}  // namespace tesk
