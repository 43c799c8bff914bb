#pragma once
// The opening side panel pnFixList of the plan window: the keypad of fifteen opening positions
// with the bar pattern of each, the multiplier, the entry with its side prefix, the syntax
// check of an opening or step text, the remembered texts and the deletion of entered openings
// and steps.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kOpeningSyntaxMessage = "記述に誤りがあります";
inline constexpr int32_t kOpeningPositions = 15;
inline constexpr int32_t kOpeningMultipliers = 10;

// What the side panel shows besides the plan's OpeningPosition and OpeningMultiplier.
struct FszOpeningPanel {
    std::string EntryCaption;  // the caption over edSPWFormulaEntry
    std::string lbFixReBar;    // 縦＋横＋斜の本数 of the position
};

// The bars vertical + horizontal + diagonal of a position 1..15; empty for another.
std::string OpeningBarPattern(int32_t position);

// pnFix1..15: the position, its code in pnSPWLocateEntry, the side prefix in the entry ("L*"
// and "S*" on slabs, "W*" and "H*" on walls, none for 1..9) and the pattern. A position
// outside 1..15 changes nothing.
void SelectOpeningPosition(FszPlan& plan, FszOpeningPanel& panel, int32_t position);
// bbMul1..10: the multiplier and pnSPWMultiEntry. One outside 1..10 changes nothing.
void SelectOpeningMultiplier(FszPlan& plan, int32_t multiplier);

// The syntax check of an opening text: factors joined by "*", none empty, their product not
// negative; on slabs a third factor (the step) must have the sign of the second. A side letter
// (S, s, L, l on slabs; W, w, H, h on walls) reads as 1; any other factor must be a number.
bool OpeningTextValid(std::string_view text, bool slabForm);

// Enter in the entry: checks the text of edSPWFormulaEntry for the plan's kind and function
// and remembers it in lbxSPOPen, lbxSPStep or lbxFixList (once), selected. False after the
// message kOpeningSyntaxMessage; the text stays in the entry.
bool CommitOpeningEntry(FszPlan& plan);

// A click in lbxFixList, lbxSPOPen or lbxSPStep: the line into the entry. Nothing for a line
// that is not there.
void PickOpeningText(FszPlan& plan, const std::vector<std::string>& lines, int32_t index);

// Delete in lbxSPW of a slab kind: the selected opening (function 3) or step (function 4) of
// the slab goes and the later ones move up. False when no entry is selected or it is not there.
bool DeleteSlabListEntry(FszPlan& plan, int32_t slab);
// Delete or a right release in lbxSPW of walls: the opening the selected line stands for (its
// index in Fixes kept with the line) goes, and the input is reset. A stale index deletes nothing.
bool DeleteSelectedWallOpening(FszPlan& plan);
// A right release on line `line` of lbxSPW selects it; in the wall openings it deletes that
// line's opening as Delete does (the slab lists delete by Delete only). True when one went.
bool OpeningListRightRelease(FszPlan& plan, int32_t line);

}  // namespace tesk
