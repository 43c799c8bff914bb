#include "core/composite/CompositeRules.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/plan/FszFiles.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

// `bytes` laid over the image of `value`: the bytes a short file lacks keep their values.
template <class T, class Image, class Parse>
void ReadOver(const std::string& bytes, T& value, Image image, Parse parse) {
    std::string whole = image(value);
    whole.replace(0, std::min(bytes.size(), whole.size()), bytes, 0, whole.size());
    value = parse(whole);
}

template <class R>
void ReadRecordOver(const std::string& bytes, R& r) {
    ReadOver(
        bytes, r, [](const R& v) { return RecordImage(v); },
        [](const std::string& b) { return RecordFromImage<R>(b); });
}

void ReadPatternsOver(const std::string& bytes, SlitPatternTable& t) {
    ReadOver(bytes, t, SlitPatternsImage, ReadSlitPatterns);
}

// The project's file, else the shared copy, which the project then gets as well.
template <class T, class Read, class Image>
void LoadRule(const FolderListing& work, const fs::path& progDir, const char* name, T& value, Read read,
              Image image, AtomicFileSet& writeBack, const fs::path& workDir) {
    if (auto bytes = ReadIfPresent(work, name)) {
        read(*bytes, value);
        return;
    }
    if (auto shared = ReadIfPresent(progDir, name)) read(*shared, value);
    writeBack.Add(workDir / name, image(value));
}

std::string BasisImage(const MashiBasisRecord& r) { return RecordImage(r); }
std::string SubImage(const MashiBasisSubRecord& r) { return RecordImage(r); }
std::string OptionsImage(const SashiOptionFlags& r) { return RecordImage(r); }

void AddThickeningRules(AtomicFileSet& set, const CompositeRules& rules, const fs::path& dir) {
    set.Add(dir / kComplexMashiBasisFile, BasisImage(rules.MashiBasisData));
    set.Add(dir / kComplexMashiBasisSubFile, SubImage(rules.MashiBasisSubData));
}

void AddSlitRules(AtomicFileSet& set, const CompositeRules& rules, const fs::path& dir) {
    set.Add(dir / kComplexSlitTypeFile, SlitTypeFileImage(rules.SlitTypes));
    set.Add(dir / kComplexSlitShiyoFile, SlitPatternsImage(rules.SlitPatterns));
    set.Add(dir / kComplexSashiOptionFile, OptionsImage(rules.SashiOptions));
}

}  // namespace

bool LoadCompositeRules(CompositeRules& rules, const fs::path& workDir, const fs::path& progDir) {
    const FolderListing work(workDir);
    AtomicFileSet writeBack;
    rules.MashiBasisData = DefaultMashiBasis();
    LoadRule(work, progDir, kComplexMashiBasisFile, rules.MashiBasisData, ReadRecordOver<MashiBasisRecord>,
             BasisImage, writeBack, workDir);
    rules.MashiBasisSubData = MashiBasisSubRecord{};
    LoadRule(work, progDir, kComplexMashiBasisSubFile, rules.MashiBasisSubData,
             ReadRecordOver<MashiBasisSubRecord>, SubImage, writeBack, workDir);

    bool ok = true;
    rules.SlitTypes.clear();
    std::optional<std::string> types = ReadIfPresent(work, kComplexSlitTypeFile);
    if (!types) types = ReadIfPresent(progDir, kComplexSlitTypeFile);
    if (types) {
        try {
            rules.SlitTypes = ReadSlitTypeFile(*types);
        } catch (const RecordError&) {
            ok = false;
        }
    }
    if (rules.SlitTypes.empty()) rules.SlitTypes = DefaultSlitTypeNames();
    if (ok) writeBack.Add(workDir / kComplexSlitTypeFile, SlitTypeFileImage(rules.SlitTypes));

    rules.SlitPatterns = DefaultSlitPatterns();
    rules.SashiOptions = SashiOptionFlags{};
    LoadRule(work, progDir, kComplexSlitShiyoFile, rules.SlitPatterns, ReadPatternsOver, SlitPatternsImage,
             writeBack, workDir);
    LoadRule(work, progDir, kComplexSashiOptionFile, rules.SashiOptions, ReadRecordOver<SashiOptionFlags>,
             OptionsImage, writeBack, workDir);
    writeBack.Commit();
    if (!ok) Messages().Error(kFszBrokenMessage);
    return ok;
}

void SaveCompositeRules(const CompositeRules& rules, const fs::path& workDir) {
    AtomicFileSet set;
    AddThickeningRules(set, rules, workDir);
    AddSlitRules(set, rules, workDir);
    set.Commit();
}

void SaveSharedThickeningRules(const CompositeRules& rules, const fs::path& progDir) {
    AtomicFileSet set;
    AddThickeningRules(set, rules, progDir);
    set.Commit();
}

void SaveSharedSlitRules(const CompositeRules& rules, const fs::path& progDir) {
    AtomicFileSet set;
    AddSlitRules(set, rules, progDir);
    set.Commit();
}

}  // namespace tesk
