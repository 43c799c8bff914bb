#pragma once
// Direct SQL on report-table files, for tests that look into them or spoil them.

#include <filesystem>
#include <string>
#include <vector>

namespace tesk::test {

// Runs the statements on the file; fails the test when SQLite refuses them.
void RunSql(const std::filesystem::path& file, const std::string& sql);
// The first column of each row the query gives, as text.
std::vector<std::string> QuerySql(const std::filesystem::path& file, const std::string& sql);

}  // namespace tesk::test
