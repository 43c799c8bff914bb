#include "core/state/ProjectHeaderRecord.h"

namespace tesk {

template <class IO>
void ProjectHeaderRecord::Fields(IO& io) {
    io.ShortString(Name, NameCapacity);
    io.ShortString(Site, SiteCapacity);
    io.Zeros(2);
    io.Field(BuildingArea);
    io.Field(TotalFloorArea);
    io.Field(ConstructionArea);
    io.Field(FloorsBelow);
    io.Field(FloorsAbove);
    io.Field(PenthouseFloors);
    io.Field(Year);
    io.Field(Month);
    io.Field(Day);
    io.ShortString(Person, PersonCapacity);
    io.Zeros(3);
    io.Field(FloorHeights);
    io.Field(GroundLevels);
    io.Field(Reserved);
}

void ProjectHeaderRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void ProjectHeaderRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

}  // namespace tesk
