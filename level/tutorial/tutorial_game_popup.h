#pragma once

#include "core/popups/popup.h"
#include "engine/ui/soft_mask.h"
#include "level/tutorial/tutorial_settings.h"

namespace Corvella::Scripts {

/// One step of the tutorial: a text, a window in the dim layer around what it talks about, and a finger.
class TutorialGamePopup : public Popup {
public:
    using Items = std::vector<Ref<Item>>;

    static void Describe(Type<TutorialGamePopup>& type);

    void SetText(std::string text);
    /// Lifts these pieces, and no others, above the dim layer and cuts the window around them.
    void UnmaskItems(const Items& items);
    /// Does nothing until the step has been prepared.
    void TutorialCompleted();
    /// Leads on to what follows this step, once.
    void NextTutorial();

    void ShowBeforeAnimation() override;
    void AfterShowAnimation() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    TutorialLevelDescription step;
    Ref<Object> hightLightedUIObject;
    bool isTutorialConfiguredAndReady = false;
    Items ItemsLayered;

    // Set by the template.
    Ref<Text> textGUI;
    Ref<Object> button;
    Ref<Object> finger;
    Ref<Object> mask;  ///< Where a group is looked for.
    Ref<SoftMask> shield;
    Rect itemRect;  ///< Shifts and resizes the window.
    bool hideByTouchItem = false;
    bool moveFingerAnim = false;
    Vec2 fingerOffset{};  ///< In the highlighted object's units.

private:
    void FindHighlightedObject();
    void Highlight();
    void EndHighlight();
    void PointAt(const Items& pieces);
    void ShowFinger(Vec2 position);
    void RestoreItems();
    bool ListensToPieces() const;
    void ItemTouched(Item& item);
    void Vanished();
    void Withdraw();

    Ref<Canvas> highlightCanvas_;
    bool hasLedOn_ = false;
};

}  // namespace Corvella::Scripts
