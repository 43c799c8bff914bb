#pragma once
// The project's total tables: the level-2 results of every floor and member kind summed per
// file, per kind, per floor and over everything. Every cell is a decimal text as the level-2
// records hold them; the sums format again after each addition, so the texts are the values.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "core/calc/CalcRecords.h"

namespace tesk {

// A text of at most 30 characters (longer texts are cut). `Settled` is set by the summation
// once adding +0 is known to leave the text as it is, so that the many empty slots of the
// level-2 records cost no formatting.
struct TotalCell {
    static constexpr std::size_t Capacity = 30;
    std::array<char, Capacity> Bytes{};
    uint8_t Size = 0;
    bool Settled = false;

    std::string_view View() const { return {Bytes.data(), Size}; }
    TotalCell& operator=(std::string_view text) {
        Size = static_cast<uint8_t>(text.size() < Capacity ? text.size() : Capacity);
        std::copy_n(text.data(), Size, Bytes.data());  // the bytes after Size stay as they were
        Settled = false;
        return *this;
    }
    bool operator==(std::string_view text) const { return View() == text; }
};

// Floors are indexed 1..100 as they are numbered ([0] is unused); kinds as the cells of
// ResultOut4Record: concrete and formwork kind s at [s], bar row r at [r - 1], weld kind k at
// [k - 1], earthwork item i at [i], below-member item i (4..10) at [i - 4].
struct TotalTables {
    template <std::size_t N>
    using Row = std::array<TotalCell, N>;
    static constexpr std::size_t kFloors = kMaxFloorSlots + 1;
    template <std::size_t N>
    using ByFloor = std::array<Row<N>, kFloors>;

    // What each level-2 file holds, [BuiIndex][floor] (earthwork and below items: [item]
    // first).
    std::array<ByFloor<kTypeSlots>, kReportRows> ConcreteByTypeFloor, FormworkByTypeFloor;
    std::array<ByFloor<kBarRowSlots>, kReportRows> RebarByTypeFloor;
    std::array<ByFloor<kWeldSlots>, kReportRows> WeldByTypeFloor;
    std::array<std::array<Row<kFloors>, kReportRows>, kEarthItems> EarthworkByTypeFloor;
    std::array<std::array<Row<kFloors>, kReportRows>, kBelowUserItems> BelowItemByTypeFloor;

    // Over all floors, [BuiIndex][kind] (earthwork and below items: [item][BuiIndex]).
    std::array<Row<kTypeSlots>, kReportRows> ConcreteTypeTotal, FormworkTypeTotal;
    std::array<Row<kBarRowSlots>, kReportRows> RebarTypeTotal;
    std::array<Row<kWeldSlots>, kReportRows> WeldTypeTotal;
    std::array<Row<kReportRows>, kEarthItems> EarthworkTypeTotals;
    std::array<Row<kReportRows>, kBelowUserItems> BelowItemTypeTotal;

    // Over all kinds of member, [floor][kind] (earthwork: [item][floor]).
    ByFloor<kTypeSlots> ConcreteFloorTotal, FormworkFloorTotal;
    ByFloor<kBarRowSlots> RebarFloorTotal;
    ByFloor<kWeldSlots> WeldFloorTotal;
    std::array<Row<kFloors>, kEarthItems> EarthworkFloorTotals;

    // Over everything, [kind].
    Row<kEarthItems> EarthworkGrandTotals;
    Row<kBelowUserItems> BelowItemGrandTotal;
    Row<kTypeSlots> ConcreteGrandTotal, FormworkGrandTotal;
    Row<kBarRowSlots> RebarGrandTotal, RebarGrandKg, RebarGrandTons, RebarGrandTonsLoss, RebarGrandKgLoss;
    Row<kWeldSlots> WeldGrandTotal;

    // Over floors and kinds, [BuiIndex]; over member kinds and kinds, [floor]; over kinds,
    // [BuiIndex][floor].
    Row<kReportRows> ConcreteSumByType, FormworkSumByType, RebarSumByType, WeldSumByType;
    Row<kFloors> ConcreteSumByFloor, FormworkSumByFloor, RebarSumByFloor, WeldSumByFloor;
    std::array<Row<kFloors>, kReportRows> ConcreteSumByTypeFloor, FormworkSumByTypeFloor, RebarSumByTypeFloor,
        WeldSumByTypeFloor;

    TotalCell ConcreteSum, FormworkSum, RebarSumKg, RebarSumKg2, RebarSumTons, RebarSumTonsLoss,
        RebarSumKgLoss, WeldSum;
};

// Empty tables whose storage comes zeroed from the allocator, which is the empty state of every
// cell: the floor rows a sum never writes (most of the tables' 20 MB) are then never touched.
struct FreeTotalTables {
    void operator()(TotalTables* t) const { std::free(t); }
};
using ZeroedTotalTables = std::unique_ptr<TotalTables, FreeTotalTables>;
inline ZeroedTotalTables NewZeroedTotalTables() {
    // An aggregate of bytes and flags only: zeroed storage holds it as a value-initialized one.
    static_assert(std::is_aggregate_v<TotalTables> && std::is_trivially_destructible_v<TotalTables> &&
                  std::is_trivially_copyable_v<TotalTables>);
    void* storage = std::calloc(1, sizeof(TotalTables));
    if (!storage) throw std::bad_alloc();
    return ZeroedTotalTables(static_cast<TotalTables*>(storage));
}

}  // namespace tesk
