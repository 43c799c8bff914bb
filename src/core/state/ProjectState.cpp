#include "core/state/ProjectState.h"

namespace tesk {

BuildingState& Building() {
    static BuildingState state;
    return state;
}

InputDefaultsState& Defaults() {
    static InputDefaultsState state;
    return state;
}

ProjectState& AppState() {
    static ProjectState state;
    return state;
}

SettingsState& Settings() {
    static SettingsState state;
    return state;
}

}  // namespace tesk
