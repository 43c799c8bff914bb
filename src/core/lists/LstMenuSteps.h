#pragma once
// The member-list window's steps that change the lists: a name confirmed in the name box,
// the erase of the working entry and the close that writes the lists.

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

struct ListMenu;

inline constexpr const char* kNothingRegistered = "登録データがありません";
inline constexpr const char* kNothingToErase = "抹消データがありません";

enum class NameEnter : uint8_t {
    Blank,       // nothing but blanks: the box is emptied
    Reset,       // taken or against the prefix rule: the box gets the type's prefix
    Kept,        // the lists may not change (MayChangeLists): the box gets the entry's name
    Registered,  // the working entry went into the list under the name
};
struct NameEnterResult {
    NameEnter Kind = NameEnter::Blank;
    std::string BoxText;  // what the name box is to show
};
// Enter in the name box. An accepted name registers the working entry (a base column keeps
// its column's name); an appended entry starts with the type's new-entry defaults. A column
// or girder given a new name takes the hoop shapes and tie-bar range, or the STR shape, of the
// entry before it, a girder's continuous footing becomes "なし", and a slab or pressure slab
// named "VS..." (any case) is a void one.
NameEnterResult EnterLstName(ListMenu& m, std::string_view text);

// 現ﾃﾞｰﾀ抹消: asks "<section> ( <name> ) を抹消します" and deletes the working entry; LstIndex
// stays within the list and that entry is fetched. False when nothing was deleted.
bool EraseLstEntry(ListMenu& m, std::string_view section, std::string_view name);

// The working entry of the page when it is a registered one.
void StoreRegisteredEntry(ListMenu& m);

// Leaving a page: the working entry stored, then the page's lists written, unless their files
// were refused as damaged when the page opened (those stay as they are). Throws FileError as
// WriteLstData.
void SaveLstPage(ListMenu& m);

// Closing the window: the working entry stored, the lists of the page written, the type kept
// for the next opening, and the base-column files, where the project has them, rebuilt from
// the columns as saved. Throws FileError as WriteLstData.
void CloseListMenu(ListMenu& m);

}  // namespace tesk
