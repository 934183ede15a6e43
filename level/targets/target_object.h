#pragma once

#include "core/prelude.h"
#include "level/data/target.h"
#include "level/targets/target_show_location.h"

namespace Corvella::Scripts {

class Item;

/// One target's picture, remaining count and tick. It draws the pictures of destroyed pieces to itself and counts
/// each as it lands.
class TargetObject : public Component {
public:
    static void Describe(Type<TargetObject>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    const TargetSprite& TargetBind() const { return targetBind; }
    void SetTargetBind(TargetSprite entry);
    int Count() const { return count; }
    void SetCount(int value);
    bool IsDone() const { return done; }
    /// Whether this picture is one of the entry's.
    bool Lists(const Sprite& sprite) const;
    bool HasCopiesInFlight() const;

    void UpdateTarget();
    void UpdateTargetFromField();
    int CountFromField(const std::vector<Sprite>& pictures) const;
    int CountFromField(const Sprite& picture) const;
    int GetFromOriginalLevelStartTargets() const;
    void OnCheck(const Sprite& spr, Vec2 pos, Item& item, const std::function<void(bool)>& action);
    void HideAllFlyingObjects();
    void CheckForAnyTargetConflict();
    bool isApplicableToCheckTargetConflict() const;

    Ref<Text> countUI;
    Ref<Object> check;
    Ref<Image> image;
    Ref<ParticleSystem> CollectionParticleEffect;
    bool updatable = true;

    TargetSprite targetBind;
    int count = 0;
    int OriginalCount = 0;
    bool done = false;
    TARGET_SHOWLOCATION TargetShowlocation = TARGET_SHOWLOCATION::NONE;

private:
    using Landing = std::function<void()>;

    bool AwaitsFoam() const;
    bool ShowsIconOf(const Item& item) const;
    /// As opposed to a level that is still to come, which has no board to count on.
    bool ShowsLevelInPlay() const;
    bool CountsFromBoard() const;
    void CountLanding();
    void AnimateSprite(const Sprite& spr, Vec2 pos, Item& item, Vec2 targetPosition, Landing callback);
    static Ref<Object> CreateSprite(const Sprite& spr, Vec2 pos);
    void CollectItem(Object& obj, Vec2 start, Vec2 end, Landing callback);
    Routine DeleteFlyingObject(float travelTime, Ref<Object> obj, Landing callback);
    void CheerLanding();

    std::vector<Ref<Object>> FlyingTargetObjlist;
    float relativetimediff = 0;  ///< Extra travel time, which spreads out copies that start together.
};

/// A target widget that disappears once nothing of it is left to collect.
class TargetObjectFail : public TargetObject {
public:
    void OnUpdate() override;
};

}  // namespace Corvella::Scripts
