#pragma once
// The keys of a grid whose cells the user types into: Enter reaches the handler whether the
// cell's editor was open (it submits first) or not, so a window applies its Enter rules once.

#include <Qt>
#include <functional>

class QTableWidget;

namespace tesk {

// `handler` gets every key press on the grid (and Enter after an editor submitted); true when
// it took the key.
using GridKeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
void OnGridKeys(QTableWidget* grid, GridKeyHandler handler);

}  // namespace tesk
