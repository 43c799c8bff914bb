#pragma once
// Pieces the windows build their forms and handlers from.

#include <functional>
#include <initializer_list>

class QButtonGroup;
class QLayout;

namespace tesk {

// A titled box of radio buttons added to `into`; the buttons are numbered from 0 in the group.
QButtonGroup* AddRadioGroup(QLayout* into, const char* name, const char* title,
                            std::initializer_list<const char*> items);

// Runs a window's handler so that nothing is thrown out of it: a file that could not be read
// or written is shown as such, any other failure as `failed`.
void RunGuarded(const std::function<void()>& handler, const char* failed);

}  // namespace tesk
