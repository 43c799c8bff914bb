#pragma once
// The general rules of composite members: thickening rules, slit type names, the eight slit
// patterns and their dowel flags, with their five files in the project and, as shared data,
// in the program folder.

#include <filesystem>
#include <vector>

#include "core/calc/CompositeFiles.h"

namespace tesk {

using SlitTypeList = std::vector<SlitTypeName>;

struct CompositeRules {
    MashiBasisRecord MashiBasisData = DefaultMashiBasis();
    MashiBasisSubRecord MashiBasisSubData;
    SlitTypeList SlitTypes = DefaultSlitTypeNames();
    SlitPatternTable SlitPatterns = DefaultSlitPatterns();
    SashiOptionFlags SashiOptions;
};

// The composite window's load: each rule set from the project, else the shared copy, else the
// defaults; a file short of its layout is read as far as it goes over the defaults. A rule set
// the project lacked is written into it, and so is the slit type list in every case, all in
// one commit. A slit type file refused as damaged shows kFszBrokenMessage and is kept as it
// is; the result is then false. A file that cannot be written throws FileError.
bool LoadCompositeRules(CompositeRules& rules, const std::filesystem::path& workDir,
                        const std::filesystem::path& progDir);

// The five rule files into the project, as one commit.
void SaveCompositeRules(const CompositeRules& rules, const std::filesystem::path& workDir);
// The shared copies: the two thickening files, or the slit type, pattern and flag files.
void SaveSharedThickeningRules(const CompositeRules& rules, const std::filesystem::path& progDir);
void SaveSharedSlitRules(const CompositeRules& rules, const std::filesystem::path& progDir);

}  // namespace tesk
