#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"

namespace Corvella::Scripts {

/// One card of the area page: completed, in progress, locked, or the coming-soon card that ends the strip.
class AreaPageCardController : public Component {
public:
    static void Describe(Type<AreaPageCardController>& type);

    void ConfigureCards();
    void ComingSoonConfigureCard();
    void DownloadButtonClicked();
    void ViewButtonClicked();

    void OnEnable() override { ConfigureCards(); }

    AREAS MyArea = AREAS::NONE;
    Ref<Image> RoomImageObj;
    Ref<Object> LockImageObj;
    Ref<Object> CompletedTextObj;
    Ref<Object> ViewButtonObj;
    Ref<Object> InProgressOb;
    Ref<Object> DownloadButtonObj;
    Ref<Object> ComingSoonObj;
    Ref<Text> AreaTitleText;
    Ref<Text> AreaDescriptionText;
    Ref<Object> AreaLockedImageObj;  ///< Shows until there is a picture.
    Ref<Object> ArrowArtObj;

private:
    int Number() const { return static_cast<int>(MyArea); }
    void ShowPicture();
    /// `ahead` is how many areas this one lies beyond the current one.
    void ShowState(int ahead);
    void ShowButtons(int ahead);
    void Highlight(bool on);
};

}  // namespace Corvella::Scripts
