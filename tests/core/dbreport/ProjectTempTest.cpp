#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/Archive.h"
#include "core/dbreport/ProjectTemp.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::vector<std::string> FilesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProjectTempTest, CopiesTheReportFilesOfTheProjectFolder) {
    test::TempDir dir;
    for (const char* name : {"Name.DB", "NAME.PX", "ﾚﾍﾞﾙ2.DB", "Print.ini", "Other.txt", "物件名.Txt"})
        dir.Write(name, name);
    EXPECT_TRUE(PrtData_TmpCopy(dir.Path()));
    EXPECT_EQ(FilesOf(dir / "PrnTmp"),
              (std::vector<std::string>{"NAME.PX", "Name.DB", "Print.ini", "ﾚﾍﾞﾙ2.DB"}));
    EXPECT_EQ(test::ReadFile(dir / "PrnTmp" / "Name.DB"), "Name.DB");

    PrtData_TmpDelete(dir.Path());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "PrnTmp"));
    EXPECT_TRUE(FilesOf(dir / "PrnTmp").empty());
}

// A PrnTmp that is a link is emptied of nothing and replaced by a real folder for the copy:
// the folder it leads to keeps its files, those named as report tables among them.
TEST(ProjectTempTest, APrnTmpThatIsALinkNeverReachesWhatItLeadsTo) {
    test::TempDir dir;
    dir.Write("project/Name.DB", "project's");
    dir.Write("mine/Name.DB", "mine");
    dir.Write("mine/letter.doc", "dear");
    std::filesystem::create_directory_symlink(dir / "mine", dir / "project/PrnTmp");
    PrtData_TmpDelete(dir / "project");
    EXPECT_EQ(FilesOf(dir / "mine"), (std::vector<std::string>{"Name.DB", "letter.doc"}));
    EXPECT_TRUE(PrtData_TmpCopy(dir / "project"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "project/PrnTmp"));
    EXPECT_EQ(test::ReadFile(dir / "project/PrnTmp/Name.DB"), "project's");
    EXPECT_EQ(dir.Read("mine/Name.DB"), "mine");
    EXPECT_EQ(FilesOf(dir / "mine"), (std::vector<std::string>{"Name.DB", "letter.doc"}));
}

TEST(ProjectTempTest, AFolderWithoutTablesGivesFalse) {
    test::TempDir dir;
    dir.Write("Print.ini", "0");
    EXPECT_FALSE(PrtData_TmpCopy(dir.Path()));
    EXPECT_EQ(FilesOf(dir / "PrnTmp"), std::vector<std::string>{"Print.ini"});
}

TEST(ProjectTempTest, TakesOnlyTheMatchingEntriesOutOfTheArchive) {
    test::TempDir dir;
    const auto work = dir / "work";
    for (const char* name : {"name.db", "ﾚﾍﾞﾙ2.DB", "PRINT.INI", "Fsz1.tes"})
        test::WriteFile(work / name, "from archive");
    const auto project = dir / "project";
    test::WriteFile(project / "Name.DB", "from folder");
    ASSERT_EQ(LhaStoreFolder(project / "TeskData.Lzh", work), kLhaOk);
    EXPECT_TRUE(PrtData_TmpCopy(project));
    EXPECT_EQ(FilesOf(project / "PrnTmp"), (std::vector<std::string>{"PRINT.INI", "name.db", "ﾚﾍﾞﾙ2.DB"}));
    EXPECT_EQ(test::ReadFile(project / "PrnTmp" / "name.db"), "from archive");
}

TEST(ProjectTempTest, ABrokenArchiveShowsTheArchiverMessage) {
    test::ScriptedMessages messages;
    test::TempDir dir;
    dir.Write("TeskData.Lzh", std::string(64, 'x'));
    dir.Write("Name.DB", "not taken: the archive decides");
    EXPECT_FALSE(PrtData_TmpCopy(dir.Path()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), UnlhaErrorText(0x801B));
    EXPECT_TRUE(FilesOf(dir / "PrnTmp").empty());
}

}  // namespace
}  // namespace tesk
