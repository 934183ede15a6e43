/*
 * Fills a container with one widget for each target of a level. PrepareTargets chooses the source
 * by TargetLocation: the saved level's data, what remains of the running level, or the targets of
 * the field once it has them. AddTargets then builds the widgets and, unless the container is
 * marked tempGUI, enters them in the level manager's targetObjects. That shared list is what the
 * out-of-moves display reads back.
 */
#include "level/targets/target_container.h"

#include "board/field.h"
#include "core/save/player_progress_data.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "level/data/level.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"

namespace Corvella::Scripts {
namespace {

// Three targets keep their size; from the fourth on, the whole container shrinks to 0.4.
constexpr std::size_t kMostAtFullSize = 3;
constexpr float kCrowdedScale = 0.4f;

std::vector<TargetSprite> NextLevelTargets() {
    const Level* level = Level::Load(PlayerProgressData::Instance->MatchLevelNum());
    // A level that cannot be loaded gives an empty list, and the container stays empty.
    return level ? ExpandTargets(level->targets) : std::vector<TargetSprite>{};
}

std::vector<TargetSprite> RemainingTargets() {
    std::vector<TargetSprite> entries;
    for (const Ref<TargetObject>& widget : LevelManager::Instance->targetObjects) {
        // The new entry takes the widget's current count in place of the one it was bound with,
        // and the widget's own binding is left alone.
        entries.emplace_back(widget->targetBind).count = widget->count;
    }
    return entries;
}

}  // namespace

void TargetContainer::Describe(Type<TargetContainer>& type) {
    type.Field("targetPrefab", &TargetContainer::targetPrefab)
        .Field("soleTargetPrefab", &TargetContainer::soleTargetPrefab)
        .Field("tempGUI", &TargetContainer::tempGUI)
        .Field("TargetLocation", &TargetContainer::TargetLocation);
}

Routine TargetContainer::PrepareTargets() {
    using enum TARGET_SHOWLOCATION;
    // The missing level manager is tested first because RemainingTargets() relies on there being
    // one.
    if (!LevelManager::Instance || TargetLocation == LEVEL_WIN_NEXT || TargetLocation == LEVEL_FAIL) {
        co_return AddTargets(NextLevelTargets());
    }
    if (TargetLocation == OUT_OF_MOVE) co_return AddTargets(RemainingTargets());

    // The field may appear after this container, so the routine waits for it. A field whose target
    // list stays empty keeps it waiting.
    co_await Until([] { return Field::Instance && !Field::Instance->targets.empty(); });
    if (TargetLocation != OBJECTIVE_BANNER) co_return AddTargets(Field::Instance->targets);

    // The banner's targets appear half a second after they are known and vanish 1.4 seconds later.
    co_await Seconds(0.5f);
    AddTargets(Field::Instance->targets);
    co_await Seconds(1.4f);
    HideTargets();
}

// Adds to the children already there, so a container should be filled once.
void TargetContainer::AddTargets(const std::vector<TargetSprite>& entries) {
    if (entries.size() > kMostAtFullSize) object().SetLocalScale(kCrowdedScale);
    // The special prefab needs exactly one entry and has to be set; otherwise the common one
    // serves.
    const Ref<Object> prefab = entries.size() == 1 && soleTargetPrefab ? soleTargetPrefab : targetPrefab;
    for (const TargetSprite& entry : entries) {
        const Ref<TargetObject> widget = Instantiate(*prefab, &object())->Get<TargetObject>();
        if (!widget) continue;
        widget->TargetShowlocation = TargetLocation;
        // Each entry must bring at least one sprite, as the first is taken unchecked.
        widget->image->sprite = entry.sprites.front();
        widget->SetTargetBind(entry);
        if (!tempGUI && LevelManager::Instance) LevelManager::Instance->targetObjects.push_back(widget);
    }
}

void TargetContainer::HideTargets() {
    // Switched off and not destroyed, since targetObjects may still refer to these widgets.
    for (const Ref<Object>& child : object().Children()) child->SetActive(false);
}

}  // namespace Corvella::Scripts
