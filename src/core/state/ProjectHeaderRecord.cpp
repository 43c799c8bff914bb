#include "core/state/ProjectHeaderRecord.h"

namespace tesk {

void ProjectHeaderRecord::Read(RecordReader& in) {
    Name = in.ReadShortString(NameCapacity);
    Site = in.ReadShortString(SiteCapacity);
    in.Skip(2);
    BuildingArea = in.ReadSingle();
    TotalFloorArea = in.ReadSingle();
    ConstructionArea = in.ReadSingle();
    FloorsBelow = in.ReadInt32();
    FloorsAbove = in.ReadInt32();
    PenthouseFloors = in.ReadInt32();
    Year = in.ReadInt32();
    Month = in.ReadInt32();
    Day = in.ReadInt32();
    Person = in.ReadShortString(PersonCapacity);
    in.Skip(3);
    for (auto& h : FloorHeights) h = in.ReadSingle();
    for (auto& g : GroundLevels) g = in.ReadSingle();
    Reserved = in.ReadInt32();
}

void ProjectHeaderRecord::Write(RecordWriter& out) const {
    out.WriteShortString(Name, NameCapacity);
    out.WriteShortString(Site, SiteCapacity);
    out.WriteZeros(2);
    out.WriteSingle(BuildingArea);
    out.WriteSingle(TotalFloorArea);
    out.WriteSingle(ConstructionArea);
    out.WriteInt32(FloorsBelow);
    out.WriteInt32(FloorsAbove);
    out.WriteInt32(PenthouseFloors);
    out.WriteInt32(Year);
    out.WriteInt32(Month);
    out.WriteInt32(Day);
    out.WriteShortString(Person, PersonCapacity);
    out.WriteZeros(3);
    for (auto h : FloorHeights) out.WriteSingle(h);
    for (auto g : GroundLevels) out.WriteSingle(g);
    out.WriteInt32(Reserved);
}

}  // namespace tesk
