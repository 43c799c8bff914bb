#pragma once
// The keys of a grid whose cells the user types into. A key that ends or leaves an open cell
// editor (Enter, Tab, the arrows the editor does not use, the function keys) first puts the
// typed text into the cell, once, and closes the editor; then it reaches the handler as if it
// had been pressed on the grid, so a window's key rules run once and on the new text.

#include <Qt>
#include <functional>

class QTableWidget;

namespace tesk {

// `handler` gets every key press on the grid, those from its cell editors after they
// submitted; true when it took the key, false lets the grid do its own (move the cursor).
// The grid gets a delegate of its own for this.
using GridKeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
void OnGridKeys(QTableWidget* grid, GridKeyHandler handler);

}  // namespace tesk
