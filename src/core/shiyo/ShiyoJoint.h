#pragma once
// The footing-joint reinforcement of one shiyo set as its dialog edits it: the three limits of
// the added-concrete height, and per group the bars, the length formula and the count or
// pitch. Grid 1 holds group A of the first range (rows 1..3), grid 2 groups A, B and C of the
// second (rows 1..9): per group a bar row, a length row and a count row.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/lists/LstBarRows.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

class Canvas;

enum class JointGroup { A1, A2, B2, C2 };
enum class JointRow { Bar, Length, Count };

inline constexpr int kJointGrid1Rows = 3;
inline constexpr int kJointGrid2Rows = 9;

struct JointCell {
    JointGroup group;
    JointRow row;
};
// The group and row behind row 1..3 of grid 1 or 1..9 of grid 2; nullopt outside them.
std::optional<JointCell> JointCellAt(int grid, int row);
JointBarGroup& GroupOf(FootingJointRule& rule, JointGroup group);

// What the dialog shows: the four limit edits (11, 12, 21, 22), and the titles and values of
// the two grids' rows. A group without bars gets its default pitch mode back.
struct JointRuleTexts {
    std::array<std::string, 4> Limits;
    std::array<std::string, kJointGrid1Rows> Titles1, Values1;
    std::array<std::string, kJointGrid2Rows> Titles2, Values2;
};
JointRuleTexts ShowJointRule(FootingJointRule& rule);

// The bars a typed text names: an exact name of the bar table (the last row of that name), else
// the one or two names it holds, a second one also by its short form ("D13.10").
DiaPair ParseJointBarText(std::string_view text);
// The length formula when its characters and its form are right; empty after the message.
std::string CheckJointFormula(std::string_view text);
// Stores the count or pitch of a typed text in the group and gives the cell's text.
std::string ParseJointNumberText(std::string_view text, JointBarGroup& group, JointGroup which);
// "本3", "本4.2", "@250"; a group without bars shows the mark alone and gets its default pitch
// mode back.
std::string FormatJointNumberText(JointBarGroup& group, JointGroup which);

// Enter on a grid row: stores the typed text and gives the cell's new text.
std::string EnterJointCell(FootingJointRule& rule, JointCell cell, std::string_view text);
// Space on a count row: the group switches between count and pitch; the result is the row's
// new title (the value cell is emptied, the numbers stay until the next Enter).
std::string ToggleJointPitch(FootingJointRule& rule, JointGroup group);

// Enter on limit edit 0..3 (11, 12, 21, 22): the value stored and the edit's text; a value
// outside 0..99 becomes "0". nullopt when the text is no number (after its message).
std::optional<std::string> EnterJointLimit(FootingJointRule& rule, int edit, std::string_view text);

// The schematic of the first range (picture 1: bar A) or the second (picture 2: bars A, B and C,
// with a plan of bar C around the beam end), scaled to a box of width x height.
void DrawJointPicture(Canvas& canvas, int picture, int width, int height);

// "標準値に設定" and "設定解除".
void SetStandardJointRule(FootingJointRule& rule);
void ClearJointRule(FootingJointRule& rule);

}  // namespace tesk
