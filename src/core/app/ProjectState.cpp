#include "core/app/ProjectState.h"

namespace tesk {

ProjectState& AppState() {
    static ProjectState state;
    return state;
}

}  // namespace tesk
