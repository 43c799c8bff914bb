#include "core/lists/LstEntry.h"

#include <type_traits>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstGridLayout.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

template <class R>
struct Bound {
    std::vector<R>& list;
    R& work;
};
template <class R>
Bound(std::vector<R>&, R&) -> Bound<R>;  // clang before 17 deduces no aggregate

// Calls f with the current type's list of `floor` and working record, then its companions.
// False when the type or floor has no list.
template <class F>
bool WithLists(ListMenu& m, int32_t floor, F&& f) {
    auto& d = m.Data;
    auto& w = m.Work;
    const bool perFloor = m.LstKind == kLstColumn || m.LstKind == kLstGirder || m.LstKind == kLstBaseColumn;
    if (perFloor && (floor < 0 || floor > kMaxFloors)) return false;
    const auto fl = static_cast<std::size_t>(perFloor ? floor : 0);
    switch (m.LstKind) {
        case kLstFooting:
            f(Bound{d.Footings, w.Footing});
            return true;
        case kLstColumn:
            f(Bound{d.Columns[fl], w.Column}, Bound{d.ColumnHoops[fl], w.ColumnHoop},
              Bound{d.ColumnAdds[fl], w.ColumnAdd});
            return true;
        case kLstGirder:
            f(Bound{d.Girders[fl], w.Girder}, Bound{d.Nunos[fl], w.Nuno});
            return true;
        case kLstRPlate:
            f(Bound{d.RPlates, w.RPlate}, Bound{d.RPlateVoids, w.RPlateVoid});
            return true;
        case kLstSlab:
            f(Bound{d.Slabs, w.Slab}, Bound{d.SlabVoids, w.SlabVoid});
            return true;
        case kLstWall:
            f(Bound{d.Walls, w.Wall});
            return true;
        case kLstBaseColumn:
            f(Bound{d.BaseColumns[fl], w.BaseColumn}, Bound{d.BaseHoops[fl], w.BaseHoop},
              Bound{d.BaseAdds[fl], w.BaseAdd});
            return true;
        case kLstVoidSlab:
            f(Bound{d.VoidSlabs, w.VoidSlab});
            return true;
        default:
            return false;
    }
}

bool StartsWithF(const std::string& name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

}  // namespace

const std::string& WorkingName(const ListMenu& m) { return WorkingName(const_cast<ListMenu&>(m)); }

std::string& WorkingName(ListMenu& m) {
    auto& w = m.Work;
    switch (m.LstKind) {
        case kLstColumn:
            return w.Column.Name.text;
        case kLstGirder:
            return w.Girder.Name.text;
        case kLstRPlate:
            return w.RPlate.Name.text;
        case kLstSlab:
            return w.Slab.Name.text;
        case kLstWall:
            return w.Wall.Name.text;
        case kLstBaseColumn:
            return w.BaseColumn.Name.text;
        case kLstVoidSlab:
            return w.VoidSlab.Name.text;
        default:
            return w.Footing.Name.text;
    }
}

std::string LstEntryName(const ListMenu& m, int32_t floor, int32_t i) {
    std::string name;
    WithLists(const_cast<ListMenu&>(m), floor, [&](auto main, auto...) {
        if (i >= 0 && static_cast<std::size_t>(i) < main.list.size())
            name = main.list[static_cast<std::size_t>(i)].Name.text;
    });
    return name;
}

void FetchLstEntry(ListMenu& m) {
    m.BendByHand = {};
    const auto i = static_cast<std::size_t>(std::max(m.LstIndex, 0));
    if (i >= static_cast<std::size_t>(GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor))) {
        ClearLstEntry(m);
        return;
    }
    WithLists(m, AppState().CurrentFloor, [&](auto... b) {
        ((b.work = i < b.list.size() ? b.list[i] : std::remove_cvref_t<decltype(b.work)>{}), ...);
    });
}

bool StoreLstEntry(ListMenu& m, int32_t index, int32_t floor) {
    std::string& name = WorkingName(m);
    if (name.empty()) {
        // The stored name is cut to its field, so the cut name is the one to check.
        std::string cut = SjisCut(m.NameBoxText, 6);
        if (cut.empty()) {
            Messages().Error(kNameMissing);
            return false;
        }
        if (FindLstName(m, cut, AppState().CurrentFloor).index < kNotFound) {
            Messages().Error(kNameDuplicate);
            return false;
        }
        name = cut;
    }
    if (index < 0) return false;
    const auto i = static_cast<std::size_t>(index);
    bool done = false;
    WithLists(m, floor, [&](auto main, auto... rest) {
        if (i > main.list.size()) return;
        if (i == main.list.size()) {
            main.list.push_back(main.work);
            (rest.list.resize(i), ...);  // companions keep one record per entry
            (rest.list.push_back(rest.work), ...);
            m.EntryAppended = 1;
        } else {
            main.list[i] = main.work;
            ((rest.list.size() <= i ? rest.list.resize(i + 1) : void()), ...);
            ((rest.list[i] = rest.work), ...);
        }
        done = true;
    });
    return done;
}

void DeleteLstEntry(ListMenu& m) {
    const auto i = static_cast<std::size_t>(std::max(m.LstIndex, 0));
    WithLists(m, AppState().CurrentFloor, [&](auto... b) {
        ((i < b.list.size() ? void(b.list.erase(b.list.begin() + static_cast<std::ptrdiff_t>(i))) : void()),
         ...);
    });
    ClearLstEntry(m);
}

void ClearLstEntry(ListMenu& m) {
    auto& w = m.Work;
    m.BendByHand = {};
    switch (m.LstKind) {
        case kLstFooting:
            w.Footing = {};
            break;
        case kLstColumn:
            w.Column = {};
            w.ColumnHoop = {};
            w.ColumnAdd = {};
            break;
        case kLstGirder:
            w.Girder = {};
            w.Nuno = {};
            w.Nuno.Name.text = kNoNuno;
            break;
        case kLstRPlate:
        case kLstSlab: {
            auto& rec = m.LstKind == kLstRPlate ? w.RPlate : w.Slab;
            auto& part = m.LstKind == kLstRPlate ? w.RPlateVoid : w.SlabVoid;
            rec = {};
            part = {};
            for (auto& t : part.EndTexts) t.text = kDefaultEndText;
            break;
        }
        case kLstWall:
            w.Wall = {};
            break;
        case kLstBaseColumn:
            w.BaseColumn = {};
            w.BaseHoop = {};
            w.BaseAdd = {};
            break;
        case kLstVoidSlab:
            w.VoidSlab = {};
            for (auto& t : w.VoidSlab.EndTexts) t.text = kDefaultEndText;
            break;
        default:
            break;
    }
}

void InitLstEntry(ListMenu& m) {
    auto& w = m.Work;
    const auto& sub = Defaults().MxRangeData.SubBaseThickness;  // footing, girder, pressure slab, slab, wall
    switch (m.LstKind) {
        case kLstFooting:
            w.Footing.CalcConcrete = w.Footing.CalcFormwork = w.Footing.CalcEarthwork = 1;
            w.Footing.BelowLocation = 1;
            w.Footing.SubBase = sub[0];
            w.Footing.Rubble = Defaults().MxRangeData.RubbleThickness;
            break;
        case kLstColumn:
            w.Column.CalcConcrete = w.Column.CalcFormwork = 1;
            break;
        case kLstBaseColumn:
            w.BaseColumn.CalcConcrete = w.BaseColumn.CalcFormwork = 1;
            break;
        case kLstGirder:
            w.Girder.CalcConcrete = w.Girder.CalcFormwork = 1;
            w.Girder.CalcEarthwork = StartsWithF(w.Girder.Name.text) ? 1 : 0;
            w.Girder.BelowLocation = 2;
            w.Girder.SubBase = sub[1];
            break;
        case kLstRPlate:
            w.RPlate.CalcFlags = {1, 1, w.RPlate.CalcFlags[2]};
            w.RPlateVoid.Flag0 = 1;
            w.RPlate.BelowLocation = 3;
            w.RPlate.SubBase = sub[2];
            w.RPlate.Mochi = 0;
            w.RPlate.Bend = {};
            break;
        case kLstSlab:
            w.Slab.CalcFlags = {1, 1, 1};
            w.Slab.BelowLocation = 4;
            w.Slab.SubBase = sub[3];
            w.Slab.Mochi = 0;
            w.Slab.Bend = {};
            break;
        case kLstWall:
            w.Wall.CalcConcrete = w.Wall.CalcFormwork = w.Wall.CalcEarthwork = 1;
            w.Wall.BelowLocation = 5;
            w.Wall.SubBase = sub[4];
            break;
        case kLstVoidSlab: {
            auto& v = w.VoidSlab;
            v.CalcConcrete = v.CalcFormwork = v.CalcEarthwork = 1;
            v.BelowLocation = 4;
            v.SubBase = sub[3];
            const auto& list = m.Data.VoidSlabs;
            const auto prev = static_cast<std::size_t>(m.LstIndex - 1);
            if (m.LstIndex > 0 && prev < list.size()) {
                for (std::size_t j = 0; j < v.Blocks.size(); ++j)
                    v.Blocks[j].SideLabel = list[prev].Blocks[j].SideLabel;
                v.RangeLetters = list[prev].RangeLetters;
            } else {
                const char* sides[] = {"AD", "BC", "AD", "CD", "BA", "CD"};
                const char* letters[] = {"D", "C", "D", "A", "B", "A", "D", "C", "D"};
                for (std::size_t j = 0; j < 6; ++j) v.Blocks[j].SideLabel.text = sides[j];
                for (std::size_t j = 0; j < 9; ++j) v.RangeLetters[j].text = letters[j];
                for (auto& t : v.EndTexts) t.text = kDefaultEndText;
            }
            break;
        }
        default:
            break;
    }
}

namespace {

// The byte behind one check box of the current type; nullptr when the type has none.
uint8_t* CalcFlagByte(ListMenu& m, int32_t which) {
    auto& w = m.Work;
    auto pick = [&](uint8_t& c, uint8_t& f, uint8_t* e) -> uint8_t* {
        return which == kCalcConcrete    ? &c
               : which == kCalcFormwork  ? &f
               : which == kCalcEarthwork ? e
                                         : nullptr;
    };
    switch (m.LstKind) {
        case kLstFooting:
            return pick(w.Footing.CalcConcrete, w.Footing.CalcFormwork, &w.Footing.CalcEarthwork);
        case kLstColumn:
            return pick(w.Column.CalcConcrete, w.Column.CalcFormwork, nullptr);
        case kLstBaseColumn:
            return pick(w.BaseColumn.CalcConcrete, w.BaseColumn.CalcFormwork, nullptr);
        case kLstGirder:
            return pick(w.Girder.CalcConcrete, w.Girder.CalcFormwork, &w.Girder.CalcEarthwork);
        case kLstRPlate:
            return pick(w.RPlate.CalcFlags[0], w.RPlateVoid.Flag0, &w.RPlate.CalcFlags[1]);
        case kLstSlab:
            return pick(w.Slab.CalcFlags[0], w.Slab.CalcFlags[1], &w.Slab.CalcFlags[2]);
        case kLstWall:
            return pick(w.Wall.CalcConcrete, w.Wall.CalcFormwork, &w.Wall.CalcEarthwork);
        case kLstVoidSlab:
            return pick(w.VoidSlab.CalcConcrete, w.VoidSlab.CalcFormwork, &w.VoidSlab.CalcEarthwork);
        default:
            return nullptr;
    }
}

}  // namespace

uint8_t StoreCalcFlag(ListMenu& m, int32_t which, uint8_t value) {
    uint8_t* b = CalcFlagByte(m, which);
    if (!b) return 0;
    // Only ground girders have earthwork.
    if (m.LstKind == kLstGirder && which == kCalcEarthwork && !StartsWithF(m.Work.Girder.Name.text))
        value = 0;
    *b = value;
    return value;
}

uint8_t CalcFlagShown(const ListMenu& m, int32_t which) {
    const uint8_t* b = CalcFlagByte(const_cast<ListMenu&>(m), which);
    return b ? *b : 0;
}

namespace {

bool InRange(float value, std::pair<float, float> range) {
    InputCheck check;
    check.InputMinReal = range.first;
    check.InputMaxReal = range.second;
    check.CheckRangeReal(value);
    return check.InputError == 0;
}

// The footing values behind size-grid rows 1..14: the six sizes the grid shows, then the
// cut-outs a to d, across and along.
constexpr std::size_t kFootingSizes = 6;
template <class F>
auto FootingSizeCells(F& f) {
    return std::array{&f.Size3[0],     &f.Size3[1],     &f.Size3[2],     &f.H1,           &f.H2,
                      &f.H3,           &f.CutOut[0][0], &f.CutOut[0][1], &f.CutOut[1][0], &f.CutOut[1][1],
                      &f.CutOut[2][0], &f.CutOut[2][1], &f.CutOut[3][0], &f.CutOut[3][1]};
}

}  // namespace

float* SizeCell(ListMenu& m, int32_t row, int32_t column) {
    auto& w = m.Work;
    float* target = nullptr;
    auto pickRow = [&](const auto& arr) -> float* {
        return row >= 1 && static_cast<std::size_t>(row) <= arr.size()
                   ? arr[static_cast<std::size_t>(row - 1)]
                   : nullptr;
    };
    switch (m.LstKind) {
        case kLstFooting:
            target = pickRow(FootingSizeCells(w.Footing));
            break;
        case kLstColumn:
        case kLstBaseColumn: {
            ColumnBody& c = m.LstKind == kLstColumn ? static_cast<ColumnBody&>(w.Column) : w.BaseColumn;
            std::array<float*, 5> rows{&c.Size3[0], &c.Size3[1], &c.Size3[2], &c.HoopX, &c.HoopY};
            target = pickRow(rows);
            break;
        }
        case kLstGirder: {
            if (column < 1 || column > 3) break;
            auto& s = w.Girder.Sections[static_cast<std::size_t>(column - 1)];
            if (row == 1) target = &s.Width;
            if (row == 2) target = &s.Depth;
            // One top level for the girder, under A; B and C show none.
            if (row == 4 && column == 1) target = &w.Girder.Top;
            if (row == 5) target = &s.StpWidth;
            if (row == 6) target = &s.StpHeight;
            break;
        }
        case kLstRPlate:
            target = &w.RPlate.Thickness;
            break;
        case kLstSlab:
            target = &w.Slab.Thickness;
            break;
        case kLstVoidSlab:
            target = &w.VoidSlab.Thickness;
            break;
        case kLstWall:
            if (row == 1) target = &w.Wall.TopThickness;
            if (row == 2) target = &w.Wall.BottomThickness;
            break;
        default:
            break;
    }
    return target;
}

const float* SizeCell(const ListMenu& m, int32_t row, int32_t column) {
    return SizeCell(const_cast<ListMenu&>(m), row, column);
}

std::string SizeCellText(const ListMenu& m, int32_t row, int32_t column) {
    const float* value = SizeCell(m, row, column);
    return value ? LeftPad(FloatToStr3(*value), 10) : std::string();
}

bool StoreSizeValue(ListMenu& m, float value, int32_t row, int32_t column) {
    float* target = SizeCell(m, row, column);
    if (!target || !InRange(value, kLstValueRange)) return false;
    *target = value;
    return true;
}

bool StoreCutOutValue(ListMenu& m, float value, int32_t row, int32_t column) {
    if (m.LstKind != kLstFooting || row < 1 || row > 4 || column < 1 || column > 2) return false;
    if (!InRange(value, kCutOutRange)) return false;
    m.Work.Footing.CutOut[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = value;
    return true;
}

bool StoreExtraValue(ListMenu& m, float value, int32_t row) {
    auto& w = m.Work;
    float* target = nullptr;
    auto two = [&](float& a, float& b) { target = row == 1 ? &a : row == 2 ? &b : nullptr; };
    switch (m.LstKind) {
        case kLstFooting:
            if (row == 3)
                target = &w.Footing.Rubble;
            else
                two(w.Footing.BelowLocation, w.Footing.SubBase);
            break;
        case kLstGirder:
            two(w.Girder.BelowLocation, w.Girder.SubBase);
            break;
        case kLstRPlate:
            two(w.RPlate.BelowLocation, w.RPlate.SubBase);
            break;
        case kLstSlab:
            two(w.Slab.BelowLocation, w.Slab.SubBase);
            break;
        case kLstWall:
            two(w.Wall.BelowLocation, w.Wall.SubBase);
            break;
        case kLstVoidSlab:
            two(w.VoidSlab.BelowLocation, w.VoidSlab.SubBase);
            break;
        default:
            break;
    }
    if (!target || !InRange(value, kLstValueRange)) return false;
    *target = value;
    return true;
}

std::string FootingOutOfRange(const FootingLstRecord& f) {
    const LstGridCaptions size = GridCaptionsOf(kLstFooting, kSizeGrid);
    const LstGridCaptions cut = GridCaptionsOf(kLstFooting, kSizeEGrid);
    const auto cells = FootingSizeCells(f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float v = *cells[i];
        const bool sized = i < kFootingSizes;
        const auto [low, high] = sized ? kLstValueRange : kCutOutRange;
        if (v >= low && v <= high) continue;  // NaN is outside too
        if (sized) return std::string(Trim(size.Left[i + 1])) + " " + FloatToStr3(v);
        const std::size_t k = i - kFootingSizes;
        return std::string(Trim(cut.Left[k / 2 + 1])) + " " + std::string(Trim(cut.Top[k % 2 + 1])) + " " +
               FloatToStr3(v);
    }
    return {};
}

void FixLstFloor(ListMenu& m) {
    if (AppState().CurrentFloor <= 0 || AppState().CurrentFloor > Building().FloorCount)
        AppState().CurrentFloor = 1;
    if (AppState().CurrentFloor == 1 &&
        (m.LstKind == kLstColumn || m.LstKind == kLstBaseColumn || m.LstKind == kLstVoidSlab))
        AppState().CurrentFloor = 2;
    if (m.LstKind == kLstBaseColumn && AppState().CurrentFloor > LastLinkedFloor())
        AppState().CurrentFloor = 2;
    m.CopyFloor = AppState().CurrentFloor;
}

}  // namespace tesk
