#include "core/calc/CalcMenu.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/Messages.h"
#include "core/calc/CalcFrame.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

std::unique_ptr<TCalcMenu>& Instance() {
    static std::unique_ptr<TCalcMenu> menu;
    return menu;
}

bool IsMemberType(int32_t type) { return type >= 1 && type <= kMemberTypeCount; }

}  // namespace

std::vector<int32_t> EngineChain(int32_t type) {
    switch (type) {
        case kMemberFooting:
            return {kMemberWall, kMemberGirder, kMemberFooting};
        case kMemberBaseColumn:
        case kMemberColumn:
            return {kMemberWall, type};
        case kMemberGirder:
            return {kMemberRPlate, kMemberSlab, kMemberGirder};
        default:
            if (IsMemberType(type)) return {type};
            return {};
    }
}

std::vector<CalcStep> CalcRangeSteps(int32_t range, int32_t type, int32_t floor, int32_t floorCount) {
    std::vector<CalcStep> steps;
    auto onFloor = [&](int32_t f, const auto& types) {
        for (int32_t t : types) steps.push_back({f, t});
    };
    switch (range) {
        case 1:
            for (int32_t f = 1; f <= floorCount; ++f) onFloor(f, kRunOrder);
            break;
        case 2:
            onFloor(floor, kRunOrder);
            break;
        case 3:
            for (int32_t f = 1; f <= floorCount; ++f) onFloor(f, EngineChain(type));
            break;
        case 4:
            onFloor(floor, EngineChain(type));
            break;
        default:
            break;
    }
    return steps;
}

ShiyoPage ShiyoPageFor(int32_t memberType, std::string_view memberName) {
    switch (memberType) {
        case kMemberFooting:
            return PageForMember(ShiyoMember::Footing, memberName);
        case kMemberBaseColumn:
            return PageForMember(ShiyoMember::BaseColumn, memberName);
        case kMemberColumn:
            return PageForMember(ShiyoMember::Column, memberName);
        case kMemberGirder:
            return PageForMember(ShiyoMember::Girder, memberName);
        case kMemberRPlate:
            return PageForMember(ShiyoMember::RPlate, memberName);
        case kMemberSlab:
            return PageForMember(ShiyoMember::Slab, memberName);
        default:
            return PageForMember(ShiyoMember::Wall, memberName);
    }
}

TCalcMenu::TCalcMenu(uint8_t dataCheckMode)
    : DataCheckMode(dataCheckMode), FloorCount(std::clamp(Building().FloorCount, 0, kMaxFloors)) {}

bool TCalcMenu::FormShow(const std::filesystem::path& workDir, const std::filesystem::path& progDir) {
    CalcVars().LossRateMode = 0;
    Cond = CalcConditions{};
    if (DataCheckMode != 0) return true;
    CalcVars().GBSeparate = 1;
    if (!LoadCalcSettings(Cond, GasStrings.Labels, workDir, progDir)) return false;
    return LoadShiyo(workDir, progDir);
}

void TCalcMenu::ChooseShiyoSource(int32_t choice) {
    if (choice == 2 && !Cond.ProjectHasShiyo) {
        Messages().Error(kNoProjectShiyoMessage);
        choice = 1;
    }
    Cond.ShiyoChoice = choice;
}

bool TCalcMenu::LoadShiyo(const std::filesystem::path& workDir, const std::filesystem::path& progDir) {
    const bool loaded = LoadShiyoData(Shiyo, ShiyoFolderFor(Cond.ShiyoChoice, workDir, progDir));
    Work->Shiyo = loaded ? &Shiyo.Shiyo : nullptr;
    return loaded;
}

bool TCalcMenu::LoadLists(const std::filesystem::path& workDir) { return LoadListData(Lists, workDir); }

bool TCalcMenu::LoadPlans(const std::filesystem::path& workDir, const std::filesystem::path& progDir) {
    const bool plans = LoadFszData(*Plans, workDir);
    return LoadComplexForCalc(*Composite, workDir, progDir, *Plans, Lists) && plans;
}

void TCalcMenu::RegisterEngine(int32_t type, CalcEngine engine, EngineScope scope) {
    if (!IsMemberType(type)) throw std::out_of_range("member type");
    engines_[static_cast<std::size_t>(type)] = std::move(engine);
    scopes_[static_cast<std::size_t>(type)] = scope;
}

bool TCalcMenu::ComputesAll(int32_t type) const {
    return EngineOf(type) && scopes_[static_cast<std::size_t>(type)] == EngineScope::Complete;
}

const CalcEngine& TCalcMenu::EngineOf(int32_t type) const {
    static const CalcEngine none;
    return IsMemberType(type) ? engines_[static_cast<std::size_t>(type)] : none;
}

void TCalcMenu::RegisterTotals(CalcTotals totals) { totals_ = std::move(totals); }

void TCalcMenu::ClearResults() {
    CalcWork& w = *Work;
    ClearMemoLists(w);
    ClearTotalLists(w);
    ClearSubLists(w);
    ClearLevel1List(w);
    ClearLevel2List(w);
    ClearLevel2ListFB(w);
    ClearLevel2ListG(w);
    ClearLevel2ListB(w);
}

CalcRunSettings TCalcMenu::RunSettings(const std::filesystem::path& workDir) const {
    const CalcUnitState& u = CalcVars();
    CalcRunSettings run;
    run.WorkDir = workDir;
    run.KgOutput = Cond.KgOutput;
    run.Zatsu = u.Zatsu;
    run.ConcreteNames = Shiyo.Shiyo.Types.ConcreteNames;
    run.GasStrings = GasStrings.Labels;
    run.LossRateOn = Cond.LossRate;
    run.LossRates = LossRates;
    run.CalcCond = u.CalcCond;
    run.CalcCond2 = u.CalcCond2;
    run.YoboriFix = u.YoboriFix;
    return run;
}

TCalcMenu& CalcMenu() {
    auto& menu = Instance();
    if (!menu) throw std::logic_error("the calculation window is not open");
    return *menu;
}

bool CalcMenuIsOpen() { return Instance() != nullptr; }

CalcMenuLifetime::CalcMenuLifetime(uint8_t dataCheckMode) {
    Instance() = std::make_unique<TCalcMenu>(dataCheckMode);
}

CalcMenuLifetime::~CalcMenuLifetime() { Instance().reset(); }

}  // namespace tesk
