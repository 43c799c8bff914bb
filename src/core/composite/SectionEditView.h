#pragma once
// What the section edits ask of the composite window: drawing, table refresh and messages.
// Every call may be ignored; the model work never depends on it.

#include <cstdint>
#include <string>

namespace tesk {

class SectionEditView {
  public:
    virtual ~SectionEditView() = default;
    virtual void DrawUniPartV(int32_t /*which: 0 previous pick, 1 current*/) {}
    virtual void RepaintSection() {}
    virtual void RepaintPlan() {}
    virtual void SetOpeningListTag(int32_t /*tag*/) {}
    virtual void FillModeTable() {}
    virtual void DrawPlanObject(int32_t /*floor*/, int32_t /*index*/) {}
    virtual void DrawPickedLine(int32_t /*colour*/) {}
    virtual void DrawOpeningLabel(int32_t /*index*/) {}
    virtual void DrawThickSectionLine(int32_t /*mode*/, float /*x1*/, float /*y1*/, float /*x2*/,
                                      float /*y2*/) {}
    virtual void ShowInfo(const std::string& /*text*/) {}
    virtual void ShowMessage(const std::string& /*text*/) {}
};

}  // namespace tesk
