#pragma once
// The choice of the one rule record that applies to a member's bar: the shiyo of the
// member kind and floor, the name page by the longest designated name that begins the
// member's name, and the grade column by the bar's grade.

#include <string>
#include <string_view>

#include "core/shiyo/ShiyoData.h"

namespace tesk {

// The member types the calculation asks about; girders and slabs split over two pages by name.
enum class ShiyoMember { Footing, BaseColumn, Column, Girder, RPlate, Slab, Wall };

// Girders whose names begin with F or f are ground beams; slabs whose names begin with D or d
// are slabs on grade.
ShiyoPage PageForMember(ShiyoMember member, std::string_view memberName);

// The shiyo 0..4 of the page's member kind on floor 1..100.
int SpecFor(const ShiyoTypeRecord& types, ShiyoPage page, int floor);

// The name page 0..10 whose designated name (trimmed) begins the trimmed member name, case
// distinct; the longest wins, the lowest page on a tie, page 0 when none applies.
int NamePageFor(const ShiyoRuleStore& rules, ShiyoPage page, int spec, std::string_view memberName);

struct ShiyoGradeChoice {
    int column = 0;
    // The grade has no column of its own: column 0 applies only once the user agreed.
    bool unregistered = false;
};

// Grade column 0 for an empty or blank grade; else the first of columns 1..9 whose GradeName
// equals the grade exactly.
ShiyoGradeChoice GradeColumnFor(const ShiyoRuleStore& rules, ShiyoPage page, int spec, int namePage,
                                std::string_view barGrade);

struct ShiyoChoice {
    ShiyoPage page;
    int spec, namePage;
    ShiyoGradeChoice grade;
};

ShiyoChoice SelectShiyo(const ShiyoData& data, ShiyoMember member, std::string_view memberName, int floor,
                        std::string_view barGrade);

// The record of the choice, and the record of grade column 0 that holds the depths, covers and
// wall U-bar settings of the page.
const ShiyoRule& ChosenRule(const ShiyoData& data, const ShiyoChoice& choice);
const ShiyoRule& ColumnZeroRule(const ShiyoData& data, const ShiyoChoice& choice);

// The footing covers: the side cover lives in grade column 0's record, the bottom cover in
// grade column 1's.
float FootingSideCover(const ShiyoData& data, int spec, int namePage);
float FootingBottomCover(const ShiyoData& data, int spec, int namePage);

}  // namespace tesk
