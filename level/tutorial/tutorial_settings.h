#pragma once

#include "board/piece_type.h"
#include "core/prelude.h"
#include "level/game_state.h"

namespace Corvella::Scripts {

class Item;

// clang-format off
enum class SelectionTypes {
    SelectMatch, SelectBonus, SelectAllBlocks, SelectBlock, DontSelectBlocks, SelectRow, SelectColumn, SelectItems,
    SelectDoubleBonus,
};

/// Only a label for designers.
enum class TutorialType {
    NonColorBall, Toy, WaterBubble, NonColoredBox, FishTank, ColoredBall, TableLamp, Leaves, ColoredBoxes, FishPond,
    CupToss, Flower, Cage, BirdRescue, RingBox, JuiceGlass, Pot, Stone, DuckBubble, Honey, Valut, LightingSeries,
    BalloonPumps, Handwash, Cat, IceBreak, BirdHouse, Butterfly,
};
// clang-format on

enum class Conditions { Equals, MoreOrEquals, More, Less, LessOrEquals };

/// When a completed step leads on. `None` ends the sequence and goes straight to play.
enum class ShowNextTutorial { OnTouch, AfterFinishMove, None };

/// The pieces that a step talks about. Each kind of selection reads only its own fields.
struct TutorialSelection {
    static void Describe(Type<TutorialSelection>& type);

    /// Those on the board now. A group must reach into `searched`, a rectangle of the world.
    std::vector<Ref<Item>> Pieces(const Rect& searched) const;
    bool Accepts(int groupSize) const;

    SelectionTypes selectionTypes = SelectionTypes::DontSelectBlocks;
    int selectMatch = 0;
    Conditions condition = Conditions::Equals;
    BonusItemTypes selectBonusItemType = BonusItemTypes::None;
    bool selectAllBlocks = false;
    Vec2i selectBlock{};  ///< (0, 0) is none.
    int selectRowColumn = 0;
    TutorialType SelectTutorial{};
};

/// One step.
struct TutorialLevelDescription {
    static void Describe(Type<TutorialLevelDescription>& type);

    std::string description;  ///< The step's id, which leads to its text.
    TutorialSelection selection;
    bool showButton = false;
    std::string tutorialPopup = "Tutorial/Step";  ///< The template.
    PopupAlignmentOptions PopupAlignment = PopupAlignmentOptions::Center;
    bool noFade = false;
    std::string uiHighlightObject;  ///< An object's name, then a path of children.
    ShowNextTutorial showNextWindowOn = ShowNextTutorial::OnTouch;
    float NextTutorialWaitTime = 0;
};

struct TutorialLevel {
    static void Describe(Type<TutorialLevel>& type);

    int level = 0;  ///< Negative for the two bonus sequences.
    std::vector<TutorialLevelDescription> windows;
};

/// The asset "Settings/TutorialSettings".
struct TutorialSettings {
    static void Describe(Type<TutorialSettings>& type);
    static const TutorialSettings& Load();

    /// Null for a level without a sequence.
    const TutorialLevel* Find(int level) const;

    std::vector<TutorialLevel> tutorials;
};

}  // namespace Corvella::Scripts
