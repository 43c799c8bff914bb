#include "core/options/OptSectionPage.h"

namespace tesk {

bool OpenSectionPage(OptCalState&) { return false; }
void CancelSectionPage(OptCalState&) {}
void MakeSectionFormulas(OptCalState&) {}
SectionBarRow* SectionBar(OptCalState&, int32_t) { return nullptr; }
int32_t SectionBarCount(const OptCalState&) { return 0; }
int32_t BarRowOfGridRow(const OptCalState&, int32_t) { return 0; }
std::string SectionDiameterText(OptCalState&, int32_t) { return {}; }
std::string FormatSectionCount(OptCalState&, int32_t) { return {}; }
std::string EnterSectionDiameter(OptCalState&, std::string_view, int32_t) { return {}; }
std::string EnterSectionCount(OptCalState&, std::string_view, int32_t) { return {}; }
std::string ToggleSectionPitch(OptCalState&, int32_t) { return {}; }
std::string EnterSectionAnchor(OptCalState&, std::string_view, int32_t, int32_t) { return {}; }
std::optional<std::string> EnterSectionSize(OptCalState&, std::string_view, int32_t) { return {}; }
std::vector<std::string> ShowSectionSizes(const OptCalState&) { return {}; }
SectionKeyResult SectionEditorKey(OptCalState&, SectionKey, std::string_view) { return {}; }
std::vector<std::string> SectionTemplateItems(const OptCalState&) { return {}; }
void ApplySectionTemplate(OptCalState&, int32_t) {}

}  // namespace tesk
