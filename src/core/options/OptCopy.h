#pragma once
// Copying option entries: another registered entry into the shown one, and every entry of
// another member type appended to or put in place of the shown type's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kCopyNeedsName = "名称の入力が終わってから\r\nコピーを行ってください";
inline constexpr const char* kAskCopy = "コピーしてもよろしいですか？";
inline constexpr const char* kCopyNeedsSource = "コピー元の部位を選択してください。";
inline constexpr const char* kCopySourcePrompt = "コピー元部位選択";

// The items of 同部位間コピー: "name(from～to)memo" per entry; nullopt after the message when
// the shown entry is not registered (the input goes to the name).
std::optional<std::vector<std::string>> CopyBoxItems(const OptCalState& s);
// Entry `pos` into the shown one after the question; its section data get a record of their
// own. False when cancelled or out of the list.
bool CopyEntryWithinType(OptCalState& s, int32_t pos);

// The source types of 他の部位からのコピー (the group names for 9..11).
std::vector<std::string> CopySourceItems();
// Every entry of type `source` (1..11) appended to (or, `overwrite`, in place of) the shown
// type's, after the question when `ask`; the shown type saved and loaded again. False when
// cancelled or a file could not be written.
bool CopyFromMemberType(OptCalState& s, int32_t source, bool overwrite, bool ask);

}  // namespace tesk
