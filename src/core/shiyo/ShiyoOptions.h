#pragma once
// The switches beside the member grid of the shiyo window: which page shows which option with
// which caption, the field each one writes (into all ten grade columns, or grade column 0
// alone), the edge distance of the slab pages, top bars equal to main bars, the large-column
// condition, the opening reinforcement of walls, and the special settings for anchor plates.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoCells.h"

namespace tesk {

// The check boxes of the option band and the other option controls.
enum class ShiyoOption {
    Option1,        // cbOption1
    Option2,        // cbOption2
    Option3,        // cbOption3
    Option4,        // cbOption4: lay the slab bars out from the edge distance
    StopAtFooting,  // CheckBox2 of the base-column page
    TopSameAsMain,  // CheckBox1 of the beam pages
};
// The radio groups.
enum class ShiyoChoice { BaseColumnJoint, TopStop, WallUBars };

struct ShiyoOptionBand {
    std::array<std::string, 4> Captions;  // cbOption1..4, empty when hidden
    std::array<bool, 4> Shown{};
    bool BaseColumnControls = false;  // RadioGroup1 and CheckBox2
    bool TopStopChoice = false;       // RadioGroup3
    bool BeamPanel = false;           // the top-bar panel with CheckBox1 and the large-column condition
    bool WallPanel = false;           // RadioGroup2 and the opening check list
    int Height = 60;                  // of the name-and-option band, pixels
};
// What a page shows; `distance` is the page's edge distance as its entry shows it.
ShiyoOptionBand OptionBandOf(ShiyoPage page, std::string_view distance);

// The text of the slab pages' distance entry: the stored one, "0.075" when empty.
std::string EdgeDistanceText(const ShiyoData& data, const ShiyoCellTarget& target);
// The caption of cbOption4 while the entry is edited and after it was left.
std::string EdgeDistanceCaption(std::string_view distance, bool left);

// The states as the page shows them, from grade column 0.
bool OptionTicked(const ShiyoData& data, const ShiyoCellTarget& target, ShiyoOption option);
int ChoiceIndex(const ShiyoData& data, const ShiyoCellTarget& target, ShiyoChoice choice);
// The radio group of the column page is only enabled while its option is ticked.
bool TopStopChoiceEnabled(const ShiyoData& data, const ShiyoCellTarget& target);

// A click; false when the control does nothing on this page. cbOption2 clears the top-bar
// view and asks for a redraw (it changes the rows of the column page); ticking
// TopSameAsMain copies every main-bar anchorage onto the top bars.
bool ClickOption(ShiyoData& data, ShiyoCellTarget& target, ShiyoOption option, bool ticked);
bool ClickChoice(ShiyoData& data, const ShiyoCellTarget& target, ShiyoChoice choice, int index);

// Enter in or leaving the distance entry: stored unchecked, cut to 10 bytes.
void StoreEdgeDistance(ShiyoData& data, const ShiyoCellTarget& target, std::string_view text);

// Edit3 of the beam pages: the condition as stored, and Enter. An empty text is ignored;
// one longer than 12 bytes is refused with its message. False when nothing was stored.
std::string BigColumnConditionText(const ShiyoData& data, const ShiyoCellTarget& target);
bool EnterBigColumnCondition(ShiyoData& data, const ShiyoCellTarget& target, std::string_view text);

// The five opening kinds of the wall page's check list, in grade column 0.
std::array<bool, 5> WallOpeningsTicked(const ShiyoData& data, const ShiyoCellTarget& target);
void StoreWallOpenings(ShiyoData& data, const ShiyoCellTarget& target, const std::array<bool, 5>& ticked);

// The special settings for bars with anchor plates: two rows of an upper and a lower length
// and ten marker switches.
struct SpecialSpecPanel {
    std::array<std::string, 2> Upper, Lower;
    std::array<std::array<bool, kMarkerCount>, 2> Markers{};
};
SpecialSpecPanel ShowSpecialSpec(const ShiyoEGRecord& record);
void StoreSpecialSpec(ShiyoEGRecord& record, const SpecialSpecPanel& panel);

}  // namespace tesk
