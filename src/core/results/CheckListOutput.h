#pragma once
// The check-list table as shown, on paper and as a CSV file in the work folder: one layout for
// the quantity tables, one for the member counts and one for the member areas and lengths.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/results/CheckTables.h"

namespace tesk {

class Canvas;

inline constexpr const char* kCheckListPrintQuestion = "現在表示中のチェックリストを印刷しますか？\r\r";
inline constexpr const char* kCheckListCsvQuestion =
    "現在表示中のチェックリストのＣＳＶファイルを作成しますか？\r\r";

using CheckListPage = std::function<void(Canvas&)>;

// The pages of the table, 33 floors a page, each headed and footed by the project name; none
// before a table is chosen.
std::vector<CheckListPage> CheckListPages(const CheckTable& t, const std::string& projectName);

// The file name of the table's CSV: the project name and the table's part; empty before a table
// is chosen.
std::string CheckListCsvName(const CheckTable& t, const std::string& projectName);
// The project name, an empty line and one line per grid row, the spacer columns left out, every
// cell followed by ",". Written over an older file, then the user is told; false (after the
// message) when the file cannot be written or no table is chosen (then nothing is shown).
bool WriteCheckListCsv(const CheckTable& t, const std::string& projectName,
                       const std::filesystem::path& workDir);

}  // namespace tesk
