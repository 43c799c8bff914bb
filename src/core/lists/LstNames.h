#pragma once
// Entry names: exact texts of at most 6 bytes, unique within a list (per floor for columns,
// base columns and girders), with a prefix rule for footings, columns and base columns.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

struct ListMenu;

inline constexpr int32_t kNotFound = 10000;

struct NameHit {
    int32_t index = kNotFound;  // kNotFound when no entry has the name
    bool refused = false;       // the prefix rule refused the name (index is 0 then)
};

// The entry named `name` in the current type's list of `floor`: the last match, where the
// working entry's own slot counts only when another floor is searched. "=" and "-" name
// the entry before the working one. A name against the prefix rule shows its message.
NameHit FindLstName(const ListMenu& m, std::string_view name, int32_t floor);

// The names of the current list (CurrentFloor for per-floor types), in list order.
std::vector<std::string> LstNames(const ListMenu& m);
// The name proposed for a new entry: the last entry's name up to its first "." or digit,
// or the type's default prefix.
std::string ProposeLstName(const ListMenu& m);
// The type's own prefix ("FG" for girders of floor 1, "G" above).
std::string DefaultLstPrefix(const ListMenu& m);

// Characters before the first "." or digit; the length + 1 when there is neither.
int32_t NamePrefixLength(std::string_view text);

}  // namespace tesk
