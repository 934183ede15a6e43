/*
 * Names the sound effects and the voice lines, so that callers pass an enumerator and not a clip
 * or a file name. `SoundBase` takes a `Sound` in `PlayOneShot` and `PlayLimitSound`, which turn it
 * into a clip through `ClipOf`, and has a separate method for the voice lines of each speaker. The
 * three enumerations are scoped, so names they share, such as `SILENT` or `HELLO`, don't clash,
 * and a line of one speaker can't be passed for the other's.
 */
#pragma once

namespace Corvella::Scripts {

// clang-format off
/// Each is the clip of its name under "Effects".
enum class Sound {
    // The spelling is part of the link to the clip, odd spellings included: renaming an entry
    // means renaming its clip as well.
    noMatch, ButtonClick, SlideSwoosh, ItemFallingDown, ItemAutoBreak, ItemNoMove, RocketMissile, BombExplosion,
    BoosterCombineCommon, RocketBoosterCombine, BombBoosterCombine, PinBoosterCombine, BoosterAllCombine,
    PositiveNotify, Notification1, BoosterUnlocked, Clapping, OnSuccessfulPurchase, OnPreviewShow, PinElectricLaser,
    PinElectricShockRemain, PinWheelJumboBonus, HammerHitBooster, TorpedoBooster, SuffleBoosterSound, ResultPostShow,
    OutOfMove, ObjectiveCountIncrement, WaveBombFlash, WaterBubbleLayerDestory, ToyCollection, SlidePopup,
    DecorSelectedAppear, TextTyping, ChatBoxAppear, BroomClean, BottomBoosterButtonClick, Moves_Booster_Conver,
    ObjectiveCompletedBanner, RewardAppearSound, RewardFlySound, AreaCompleted, NewLocationUnlocked, HudValueUpdate,
    HudValueUpdate_SingleDigit, TableLampLit, RingBoxHit, CanHit, GlassHit, PotCollect, PanelDestory, HandWashHit,
    CageHit, Collect,
};

/// Each is the clip of its name under "Oliver".
enum class OLIVERVOICEID {
    // `SILENT` comes first and so has the value 0, which a value-initialised id takes too.
    SILENT, LAUGH, DISAPPOINT, THINKING, SURPRISED, GIGGLING_1, GIGGLING_2, YEAH, NICE, PERFECT, NICECHOICE, HELLO,
    ATTRACTIVE, SUPERB, STUNNING, DESIGNER, EXCELLENT, EXCITED, OUTSTANDING, WELCOMETOHOLLIVAR, YOULOOKLIKEALOVELY,
    LETSGETSTARTED, BOOSTERUNLOCKED, CONGRATULATIONS, HEREISTHEBLUEPRINT, HOPEYOULIKEIT, THANKYOU, ITSNICEMEETINGYOU,
    LEVELCOMPELTED, WEAREGLADHELPING,
};

/// Each is the clip of its name under "Grace".
enum class GRACEVOICEID {
    // No entry sets a number, so inserting one in the middle shifts the value of those after it.
    SILENT, ANGRY, EXCITED, SAD, GIGGILING, SURPRISE, THINKING, LAUGH, IRITATE, DISAPPOINT, SCARED, HEY, HELLO, YEAH,
    AWESOME, BEAUTIFUL, FANTASTIC, WOW, NICE, GENIUS, ATTRACTIVE, GREATCHOICE, STYLISH, TRENDY, WONDERFUL, YOUDIDIT,
    GREATJOB, KEEPITUP, SUPERCOOL, WELLDONE, YOUAREGENIUS, WELCOME, WELCOMEBACK, ENTERNAME, HIMYNAME, OURFIRSTCLIENT,
    TAPDRAGTHEICON, HEREISTHEPREVIEW, LETSPLAYPUZZLE, RATEUSVOICE, DAILYBONUSVOICE, HEREISTHEBLUEPRINT,
    LOVEDTHEGAMESHARE, WEHAVECURATEDBESTOFFER, WEHAVEENOUGHCOINS, YOUGOTTHIS, BESTLUCK, GETREADY, LETSGO, YOUCANDOTHIS,
    LETSGOFORIT, AREYOURREADY, YOUAREALMOSTTHERE, DELIGHTFUL, FABULOUS, LOVELY, DIVINE, SWEET,
    ELEGANTROOMLOOKINGPREVIEW, IMPRESSIVETHEROOMPREVIEW, SUPERBYOURDESIGNPREVIEW, HURRAY, THANKYOU, YES, OKAY,
};
// clang-format on

}  // namespace Corvella::Scripts
