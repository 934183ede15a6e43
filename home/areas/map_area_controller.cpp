/*
 * Shows a piece of map art at start if its area is the current one. A later change of area needs a
 * call to SetAreaArtVisiblity.
 */
#include "home/areas/map_area_controller.h"

#include "core/save/player_progress_data.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void MapAreaController::Describe(Type<MapAreaController>& type) {
    type.Field("MyArea", &MapAreaController::MyArea)
        .Field("AreaArtRootObj", &MapAreaController::AreaArtRootObj)
        .Operation("SetAreaArtVisiblity", &MapAreaController::SetAreaArtVisiblity);
}

void MapAreaController::OnStart() { SetAreaArtVisiblity(MyArea == Record().CurrentAreaID()); }

}  // namespace Corvella::Scripts
