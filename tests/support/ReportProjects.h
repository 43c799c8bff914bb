#pragma once
// Chosen projects of the database report written in code: each a folder holding its own
// Name.DB row, level-4 rows of all floors and a Print.ini, listed in a grid as the integrated
// print window lists them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dbreport/PrintRecords.h"
#include "core/dbreport/TeskData.h"
#include "support/TempDir.h"

namespace tesk::test {

class ReportProjects {
  public:
    using Fill = std::function<void(Record&)>;

    // A project in root/folderName; `rebarUnitLine` is line 6 of its Print.ini.
    std::filesystem::path Project(const std::string& name, const std::string& folderName, const Fill& names,
                                  int rebarUnitLine = 0) {
        const std::filesystem::path folder = dir_ / folderName;
        CheckTables(folder, ProjectOwner(name));
        DbTable t(folder, NameSchema(), ProjectOwner(name));
        Record r = t.NewRecord();
        r.SetInt(kRecordKey, 1);
        names(r);
        t.Insert(r);
        std::string ini;
        for (int line = 1; line <= 9; ++line)
            ini += (line == 6 ? std::to_string(rebarUnitLine) : "0") + "\r\n";
        WriteFile(folder / "Print.ini", ini);
        Grid.push_back({name, folder.string()});
        return folder;
    }
    // The level-4 row of all floors of member kind 1 .. 15 or of all kinds (99999).
    static void KindRow(const std::filesystem::path& folder, int64_t kind, const Fill& values) {
        DbTable t(folder, Level2Schema(), "");
        Record r = t.NewRecord();
        r.SetInt(kRecordKey, t.MaxKey() + 1);
        r.SetInt("集計ﾚﾍﾞﾙ", 4);
        r.SetInt("階区分", kAllKinds);
        r.SetInt("部材区分", kind);
        r.SetInt("Ｎｏ", kAllKinds);
        values(r);
        t.Insert(r);
    }
    std::filesystem::path Root() const { return dir_.Path(); }
    std::filesystem::path ProgramFolder() const { return dir_ / "Prog"; }

    std::vector<ProjectGridRow> Grid;

  private:
    TempDir dir_;
};

}  // namespace tesk::test
