#include "core/options/OptGridInput.h"

namespace tesk {

int32_t EarthSlotOfGrid(int32_t) { return 0; }
int32_t GridOfEarthSlot(int32_t) { return 0; }
int32_t NextGridInChain(int32_t) { return 0; }
OptEditorLook OpenCellEditor(OptCalState&, int32_t, int32_t) { return {}; }
OptCellKeyResult CellEditorKey(OptCalState&, OptKey, std::string_view, std::size_t) { return {}; }
bool MoveCellCursor(OptCalState&, int32_t) { return false; }
void ClearGridRow(OptCalState&, int32_t) {}

}  // namespace tesk
