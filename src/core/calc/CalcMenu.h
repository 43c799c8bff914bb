#pragma once
// The work store of a calculation: everything a run loads and produces, for as long as the
// calculation window is open. There is one instance, reached by every engine and shared
// routine through CalcMenu(); the window creates it when it opens and frees it when it closes
// (CalcMenuLifetime).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/calc/CalcFsz.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcLoad.h"
#include "core/calc/CalcOptions.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CalcRunNotes.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/calc/ResultOut4.h"
#include "core/shiyo/ShiyoRules.h"

namespace tesk {

inline constexpr const char* kCalcCaption = "実寸計算・定尺換算メニュー";
inline constexpr const char* kCalcFinishedMessage = "計算が終了しました";
inline constexpr const char* kNoProjectShiyoMessage = "物件データディスクに仕様データが入っていません！";

// The engines of one floor, in the order they run: walls and slabs before the girders that
// rest on them, girders before the footings that take their strip footings.
inline constexpr std::array<int32_t, kMemberTypeCount> kRunOrder{
    kMemberWall,   kMemberRPlate, kMemberSlab,   kMemberGirder, kMemberFooting, kMemberBaseColumn,
    kMemberColumn, kMemberStair,  kMemberZatsu1, kMemberZatsu2, kMemberZatsu3};

// The engines a run of one member type calls on a floor: those it depends on, then the type
// itself; none for a type outside 1..11.
std::vector<int32_t> EngineChain(int32_t type);

struct CalcStep {
    int32_t floor;
    int32_t type;
    bool operator==(const CalcStep&) const = default;
};

// The engine calls of a run, in order: range 1 every type on every floor, 2 every type on
// `floor`, 3 the chain of `type` on every floor, 4 the chain of `type` on `floor`; nothing for
// another range. Floors ascend.
std::vector<CalcStep> CalcRangeSteps(int32_t range, int32_t type, int32_t floor, int32_t floorCount);

// The shiyo page a member of the type uses (the work value ShiyoKind): girders named F.. take
// the ground-beam page, slabs named D.. the slab-on-grade page, stairs and the miscellaneous
// groups the wall page.
ShiyoPage ShiyoPageFor(int32_t memberType, std::string_view memberName);

// An engine: it reads the floor and member type from the store.
using CalcEngine = std::function<void()>;
// Whether an engine computes every quantity of its type, or leaves some that the run must go
// on naming as not computed.
enum class EngineScope { Complete, Partial };
// The totals step: false when it stopped (after its message).
using CalcTotals = std::function<bool()>;

class TCalcMenu {
  public:
    // FormCreate: every list empty, for the floors of the open project.
    explicit TCalcMenu(uint8_t dataCheckMode);

    // FormShow: the settings of the store get their defaults; in calculation mode the
    // conditions and settings are loaded (LoadCalcSettings), then the shiyo. False when the
    // shiyo could not be loaded; the data-check mode loads nothing.
    bool FormShow(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

    // The choice of 仕様の選択 (1 shared, 2 the project's): the project's own is refused with
    // kNoProjectShiyoMessage when the work folder held no rule file at opening.
    void ChooseShiyoSource(int32_t choice);

    // LoadShiyoData from the folder ShiyoChoice names.
    bool LoadShiyo(const std::filesystem::path& workDir, const std::filesystem::path& progDir);
    // LoadListData: the member lists and openings of every floor.
    bool LoadLists(const std::filesystem::path& workDir);
    // LoadFszData, then LoadComplexForCalc over the plans and lists loaded.
    bool LoadPlans(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

    // The engine of each member type, [type]; empty until one is registered.
    void RegisterEngine(int32_t type, CalcEngine engine, EngineScope scope = EngineScope::Complete);
    const CalcEngine& EngineOf(int32_t type) const;
    // False for a type without an engine and for one whose engine is partial.
    bool ComputesAll(int32_t type) const;
    // The totals after the engines: the level-2 files of every floor summed into Totals. Empty
    // until one is registered.
    void RegisterTotals(CalcTotals totals);
    const CalcTotals& TotalsEngine() const { return totals_; }

    // Empties every result list.
    void ClearResults();

    uint8_t DataCheckMode = 0;
    int32_t FloorCount = 0;  // of the project when the window was created
    uint8_t TonDisplay = 0;  // 1: the level-3 and level-4 totals show rebar in tons

    CalcConditions Cond;
    CalcGasStrings GasStrings;
    CalcShiyoInputs Shiyo;
    CalcListInputs Lists;
    // The plans of every floor and the composite data measured against them; large, so on
    // the heap.
    std::unique_ptr<CalcFszInputs> Plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<CalcCompositeInputs> Composite = std::make_unique<CalcCompositeInputs>();
    std::unique_ptr<ResultOut4Record> ResultOut4Data = std::make_unique<ResultOut4Record>();
    std::unique_ptr<TotalTables> Totals = std::make_unique<TotalTables>();
    // Loss rate in percent per bar row 1..100; the totals set them to 0.
    std::array<float, kBarRowSlots + 1> LossRates{};
    // The member work, the work records and the result lists the engines fill.
    std::unique_ptr<CalcWork> Work = std::make_unique<CalcWork>();
    CalcRunNotes RunNotes;
    // The option entries: the counts stay from run to run, the entries are of the type last
    // computed.
    CalcOptionInputs Options;

    // What the frame and the result writers take from the store for a run in `workDir`.
    CalcRunSettings RunSettings(const std::filesystem::path& workDir) const;

  private:
    std::array<CalcEngine, kMemberTypeCount + 1> engines_;
    std::array<EngineScope, kMemberTypeCount + 1> scopes_{};
    CalcTotals totals_;
};

// The store of the open calculation window; std::logic_error when none is open.
TCalcMenu& CalcMenu();
bool CalcMenuIsOpen();

// Creates the one store for the window's lifetime and frees it with every record it holds.
class CalcMenuLifetime {
  public:
    explicit CalcMenuLifetime(uint8_t dataCheckMode);
    ~CalcMenuLifetime();
    CalcMenuLifetime(const CalcMenuLifetime&) = delete;
    CalcMenuLifetime& operator=(const CalcMenuLifetime&) = delete;
};

}  // namespace tesk
