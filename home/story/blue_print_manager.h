#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Unrolls the area's blueprint over the map, and rolls it back in.
class BluePrintManager : public Component {
public:
    static inline Ref<BluePrintManager> Instance;
    static void Describe(Type<BluePrintManager>& type);

    void SetBluePrint();
    void ShowBluePrint(bool closable);
    /// Only for one that was opened as closable.
    void HideBluePrint();
    void RollHideBluePrint();
    bool IsShowing() const { return BluePrintArtObj->IsActiveSelf(); }

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Ref<Object> BluePrintArtObj;
    Ref<Image> BluePrintImage;
    Ref<Image> BluePrintDummyImage;
    Ref<Object> BluePrintRoller;
    Ref<Object> TouchToCloseObj;

private:
    Routine Roll(float speed);
    Routine RollOut();
    void ShowTouchToClose();
    Routine RollIn();
    void SetFill(float fill);

    bool isTouchAllowedToClose = false;
};

}  // namespace Corvella::Scripts
