#pragma once
// The recent-projects list: project folders, newest first, kept in the registry between runs
// as string values "Count" and "H0".."H<Count-1>" under one key.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class THistoryList {
  public:
    static constexpr int Capacity = 32;

    // Puts the text at index 0. A text already held (compared without regard to case) moves
    // there in the spelling it was first stored with; a new one may push the oldest out.
    void AddToTop(std::string_view text);
    void Clear() { items_.clear(); }

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    const std::vector<std::string>& Items() const { return items_; }

  private:
    void Trim();

    std::vector<std::string> items_;
};

// Menu caption of item `index` when `shown` items are shown: "&" + index + " " right-aligned
// with blanks to the width of the largest such prefix, then the folder with each "&" doubled so
// that the menu shows it as it is. The folder itself travels with the item, not in its caption.
std::string HistoryCaption(int index, int shown, std::string_view folder);

// Replaces the list with the one stored under `key` of CurrentRegistry() (for example
// "TeskMenu\HistoryFile"). A missing or non-numeric "Count" reads as 0; a missing entry
// reads as the text "BUG".
void LoadHistory(THistoryList& list, std::string_view key);
// Writes "Count" and "H0".. from the list. Values beyond the count stay as they were.
void SaveHistory(const THistoryList& list, std::string_view key);

}  // namespace tesk
