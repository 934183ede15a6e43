/*
 * Registers the fields of a task's icon anchor under text names, so that the type system can reach
 * them by name. The names nest as the types do: the component exposes TaskIconData, whose own
 * entries lead to the two groups of particle flags.
 */
#include "home/icons/decoration_task_icon_location.h"

#include "engine/data/type.h"

namespace Corvella::Scripts {

void DecorationParticleLocation::Describe(Type<DecorationParticleLocation>& type) {
    type.Field("Center", &DecorationParticleLocation::Center)
        .Field("Left", &DecorationParticleLocation::Left)
        .Field("Right", &DecorationParticleLocation::Right)
        .Field("Top", &DecorationParticleLocation::Top)
        .Field("Bottom", &DecorationParticleLocation::Bottom);
}

void DecorationParticleAngle::Describe(Type<DecorationParticleAngle>& type) {
    type.Field("Straight", &DecorationParticleAngle::Straight).Field("Angled", &DecorationParticleAngle::Angled);
}

// IconPosition has no entry here, because the area fills it in; a new field needs its own entry
// before it can be reached by name.
void DecorationTaskIconDataModel::Describe(Type<DecorationTaskIconDataModel>& type) {
    type.Field("MyTaskDecorID", &DecorationTaskIconDataModel::MyTaskDecorID)
        .Field("PanelOpenDirection", &DecorationTaskIconDataModel::PanelOpenDirection)
        .Field("TaskIconType", &DecorationTaskIconDataModel::TaskIconType)
        .Field("DecorationParticleLocations", &DecorationTaskIconDataModel::DecorationParticleLocations)
        .Field("DecorationParticleAngles", &DecorationTaskIconDataModel::DecorationParticleAngles);
}

void DecorationTaskIconLocation::Describe(Type<DecorationTaskIconLocation>& type) {
    type.Field("TaskIconData", &DecorationTaskIconLocation::TaskIconData);
}

}  // namespace Corvella::Scripts
