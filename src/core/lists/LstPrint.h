#pragma once
// The printed member lists: the base-data pages (基本データ) of every type, the rebar pages
// (鉄筋) of footings, columns, girders and base columns and the additional-part pages (追加),
// as ruled landscape tables with 31 rows, and the ten print commands of the overview window.
//
// Printing runs in two steps. A print routine walks the list as the member-list window holds
// it, leaves that window's state where the walk ended and appends one page description per
// page (each page is a print job of its own). The pages are then drawn from a copy of the
// lists on the printer's canvas, whose size fixes the geometry.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tesk {

class Canvas;
struct ListMenu;

// The concrete type names of the specification sheet: type k at [k - 1].
using ConcreteTypeNames = std::array<std::string, 100>;

enum class LstSheet : uint8_t { Base, Rebar, AddPart };

// One printed line of an additional-part page.
struct AddPrintLine {
    int32_t Entry = 0, Line = 0;
    bool FirstOfEntry = false;          // prints the entry's number and name
    std::array<std::string, 3> Values;  // concrete, formwork, rebar value texts
};

struct LstPrintPage {
    LstSheet Sheet = LstSheet::Base;
    int32_t Kind = 0, Floor = 1;
    int32_t First = 0, End = 0;       // base and rebar pages: the entries [First, End)
    std::vector<AddPrintLine> Lines;  // additional-part pages
};

inline constexpr int32_t kMaxPrintedEntries = 1001;

// The three routines: `kind` 1..7 (rebar: 1, 2, 3, 7), the list of `floor` for columns,
// girders and base columns. Each sets LstKind; when it prints, LstIndex and the working entry
// are left at the last entry and (base and rebar) CurrentFloor at `floor` for those types.
void PrintLstBase(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages);
void PrintLstRebar(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages);
// Prints only the lines with a value; nothing when no line of the list has one.
void PrintLstAddPart(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages);

// The printed value of additional line `line` of group `grid` (kAddConcrete..kAddRebar) of
// the working entry: "##.##" for a formula over member sizes, empty below 0.0001, else three
// decimals.
std::string AddPartValueText(ListMenu& m, int32_t grid, int32_t line);

// Draws one page on `c` from `lists` (its working entry is used for the fetches); sets
// PrintUnit from the page width.
void DrawLstPage(ListMenu& lists, const LstPrintPage& page, const ConcreteTypeNames& concrete, Canvas& c);
// The pages as drawers over one copy of the lists as they are now.
std::vector<std::function<void(Canvas&)>> LstPageDrawers(const ListMenu& m,
                                                         const std::vector<LstPrintPage>& pages,
                                                         const ConcreteTypeNames& concrete);

// The print commands of the overview window's menu.
enum class LstPrintScope : uint8_t { AllKinds, KindAllFloors, KindFloor };
enum class LstPrintItems : uint8_t { All, Basic, Rebar, Add };
struct LstPrintCommand {
    const char* Item;  // the menu item
    const char* Caption;
    LstPrintScope Scope;
    LstPrintItems Items;
};
extern const std::array<LstPrintCommand, 10> kLstPrintCommands;

// The confirmation of a command for the type shown (per floor: CurrentFloor's name).
std::string LstPrintQuestion(const LstPrintCommand& command, int32_t kind);
// After the confirmation: reads the lists concerned into `m` and runs the print routines in
// the command's order; `kind` is the type shown.
std::vector<LstPrintPage> RunLstPrintCommand(ListMenu& m, const LstPrintCommand& command, int32_t kind);

}  // namespace tesk
