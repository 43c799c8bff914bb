#include "core/dbreport/ProjectTemp.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/base/Archive.h"
#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/dbreport/PrintSettings.h"
#include "core/dbreport/TeskData.h"

namespace tesk {

std::filesystem::path ProjectTempFolder(const std::filesystem::path& projectFolder) {
    return projectFolder / "PrnTmp";
}

bool PrtData_TmpCopy(const std::filesystem::path& projectFolder) {
    const std::filesystem::path temp = ProjectTempFolder(projectFolder);
    // A link in its place would have the report tables copied out of the project.
    MakeRealFolder(temp);
    const std::vector<std::string> masks{"Name*.*", "ﾚﾍﾞﾙ*.*", kPrintSettingsFile};
    if (const auto archive = FindFileNoCase(projectFolder, "TeskData.Lzh")) {
        if (const int code = LhaExtractMatching(*archive, temp, masks))
            Messages().Error(UnlhaErrorText(code));
    } else {
        for (const std::string& mask : masks) CopyNewerFiles(projectFolder, mask, temp, false);
    }
    return FileExistsNoCase(temp, kNameTableFile);
}

void PrtData_TmpDelete(const std::filesystem::path& projectFolder) {
    DeleteMatchingFiles(ProjectTempFolder(projectFolder), "*", true);
}

}  // namespace tesk
