#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "home/icons/decoration_task_icon_location.h"

namespace Corvella::Scripts {

/// The root of an area: its debris, its props, its icon anchors and its pictures for the story.
class MyAreaController : public Component {
public:
    static void Describe(Type<MyAreaController>& type);

    const DecorationTaskIconDataModel* GetTaskIconDetails(Tasks::TaskID task) const;
    void CleanOldDebrisFromArea(bool isPreview);
    /// Puts the debris back and sweeps it again. Returns how long that takes.
    float ShowPreviewToCleanDebris();
    void SetOldDebrisFromAreaVisiblity(bool visible);
    void SetNewDebrisFromAreaVisiblity(bool visible);
    /// Brings the props in one by one. Returns how long that takes.
    float ShowNewAreaSeqAnimation();
    void ShowShineOnNewProps();

    void OnCreate() override;

    std::vector<Ref<Object>> OldItems;
    std::vector<Ref<Object>> NewAnimAppearSequence;
    Ref<Object> DecorationTodoIconRoot;
    Sprite BluePrintImage;
    std::vector<Sprite> ClientExpressions;

private:
    float SweepSeconds() const;
    Routine OnCleaningFinish(bool isPreview);
    Routine ShowSequence();
    void Appear(Object& prop);

    std::vector<DecorationTaskIconDataModel> TaskDecorIconsDetails;
};

/// Collects the option pictures of an area's decorable objects.
class OptionsIconController : public Component {
public:
    static void Describe(Type<OptionsIconController>& type);

    const std::vector<Sprite>* GetOptionIcons(Tasks::TaskID task) const;

    void OnStart() override;

    Ref<Object> NewObjectParent;

private:
    struct DecorOptionIconModel {
        Tasks::TaskID MyTaskDecorID;
        std::vector<Sprite> DecorOptions;
    };

    bool Collect(const Object& candidate);

    std::vector<DecorOptionIconModel> DecorOptionIconList;
};

/// A piece of debris that can be put back after it was swept away.
class OldItemController : public Component {
public:
    void SetOriginalItemState();

    void OnCreate() override;

private:
    Vec2 OriginalItemLocalPos{};
    Color OriginalSpriteColor;
};

}  // namespace Corvella::Scripts
