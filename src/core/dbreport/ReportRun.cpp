#include "core/dbreport/ReportRun.h"

#include <memory>

#include "core/base/Canvas.h"
#include "core/base/Messages.h"
#include "core/dbreport/MemberSheet.h"
#include "core/dbreport/ProjectListPage.h"
#include "core/dbreport/ProjectTemp.h"
#include "core/dbreport/RebarSheet.h"
#include "core/dbreport/TableMerge.h"
#include "core/dbreport/TotalsSheet.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// A page routine's call on the printable area of the printer's page (10 units short).
template <typename Sheet, typename Print>
ReportPageDrawer PageOf(Sheet sheet, int32_t mode, int32_t pageNumber, Print print) {
    auto held = std::make_shared<const Sheet>(std::move(sheet));
    return [held, mode, pageNumber, print](Canvas& c) {
        print(c, c.PageWidth() - 10, c.PageHeight() - 10, mode, *held, pageNumber);
    };
}

// Empties the temporary folders of the projects however the run ends.
struct TempFolders {
    std::vector<std::filesystem::path> Projects;
    ~TempFolders() {
        for (const auto& folder : Projects) PrtData_TmpDelete(folder);
    }
};

}  // namespace

std::vector<ReportPageDrawer> Lvl_All_Print(const OpenTables& merged,
                                            const std::vector<ProjectGridRow>& grid) {
    DbTable& name = *merged.Name;
    DbTable& level2 = *merged.Level2;
    Level2Walk walk = ReportWalk(level2);
    std::vector<ReportPageDrawer> pages;
    int32_t counter = 0;

    PrintProjectListRecord list;
    Print_NameMove(grid, list);
    ProjectListRecord listPage;
    NormalizeProjectList(list, listPage);
    pages.push_back(PageOf(std::move(listPage), 1, ++counter, PrintProjectList));

    PrintTotalsRecord totals;
    Print_DataMove(name, walk, true, totals);
    TotalsSheetRecord totalsSheet;
    BuildTotalsSheet(totals, totalsSheet);
    if (totalsSheet.Empty == 0)
        pages.push_back(PageOf(std::move(totalsSheet), 1, ++counter, PrintTotalsSheet));
    MemberSheetRecord memberSheet;
    BuildMemberSheet(totals, memberSheet);
    if (memberSheet.Empty == 0)
        pages.push_back(PageOf(std::move(memberSheet), 1, ++counter, PrintMemberSheet));
    RebarSheetRecord rebarSheet;
    BuildRebarSheet(totals, rebarSheet);
    const uint8_t empty[] = {rebarSheet.EmptyFirst, rebarSheet.EmptySecond, rebarSheet.EmptyThird};
    const int32_t modes[] = {11, 12, 13};
    for (int part = 0; part < 3; ++part)
        if (empty[part] == 0) pages.push_back(PageOf(rebarSheet, modes[part], ++counter, PrintRebarSheet));
    return pages;
}

std::optional<std::vector<ReportPageDrawer>> DatabaseReportRun(const std::filesystem::path& programFolder,
                                                               const std::vector<ProjectGridRow>& grid) {
    TempFolders temps;
    try {
        std::vector<ProjectTables> projects;
        for (const ProjectGridRow& row : grid) {
            if (row.Name.empty() || row.Folder.empty()) continue;
            const std::filesystem::path folder(row.Folder);
            temps.Projects.push_back(folder);
            PrtData_TmpCopy(folder);
            const std::filesystem::path temp = ProjectTempFolder(folder);
            projects.push_back({row.Name, temp, Read_Data(temp, row.Name)});
        }
        const std::optional<OpenTables> merged =
            MergeProjectTables(programFolder, projects, Defaults().ZatsuNames);
        if (!merged) return std::nullopt;
        return Lvl_All_Print(*merged, grid);
    } catch (const DbError& e) {
        Messages().Error(e.what());
        return std::nullopt;
    }
}

}  // namespace tesk
