#pragma once
// Copying another entry into the named working entry, whole or only its additional part;
// the copy is stored at once under the working entry's name.

#include <cstdint>
#include <string_view>

namespace tesk {

struct AddPartBlock;
struct ListMenu;

inline constexpr const char* kCopyNoName =
    "名称が確定していません。正しく名称を入力して[ENTER]を押してください。";

// The entry the copy box names in the list of the copy floor. "=" and "-" name the entry
// before the working one, and only while that entry exists on the copy floor. kNotFound
// when nothing is to be copied (a prefix refusal included).
int32_t FindCopySource(const ListMenu& m, std::string_view text);

// The additional part of the working entry of the current type; nullptr for a type without one.
AddPartBlock* WorkingAddPart(ListMenu& m);

// Both return false when nothing was copied or stored.
bool CopyLstEntry(ListMenu& m, int32_t target, int32_t source, int32_t sourceFloor, bool keepSourceName);
bool CopyLstAddPart(ListMenu& m, int32_t target, int32_t source, int32_t sourceFloor);

}  // namespace tesk
