/*
 * Carries one tutorial step from its appearance to the hand-over to the next. It finds the object
 * to highlight at the start, cuts the window before the show animation, and after it lifts the
 * pieces again, places the finger and begins to listen for taps. A tap on a fitting piece or on
 * the highlighted button ends in TutorialCompleted, which undoes the lifting and hides the popup.
 * Once hidden, the popup tells TutorialManager to go on, either at once or when the player's move
 * is over. A decided level withdraws the popup without completing the step.
 */
#include "level/tutorial/tutorial_game_popup.h"

#include "board/field.h"
#include "board/pieces/item.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/utils/canvas_extensions.h"
#include "core/utils/linq_utils.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level/boosters/boost_button.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr std::string_view kLiftedLayer = "Popups";
/// By `PopupAlignmentOptions`.
constexpr float kAlignmentHeights[] = {0, 150, 175, 200, -150, -175, -200};

int CurrentLevel() { return PlayerProgressData::Instance->MatchLevelNum(); }

/// The cells that a piece holds, in the world. A falling piece is on its way there.
Rect CellsOf(const Item& item) {
    const Field& field = *Field::Instance;
    const auto cell = [&](Vec2i place) { return Rect::Around(field.GetWorldPosition(place), field.sqSize); };
    // Joins the first and last cell of the piece: one of size 2 by 2 at (3, 4) spans from (3, 4)
    // to (4, 5).
    return cell(item.pos).Union(cell(item.pos + item.size - 1));
}

}  // namespace

void TutorialGamePopup::Describe(Type<TutorialGamePopup>& type) {
    using Self = TutorialGamePopup;
    type.Extends<Popup>()
        .Field("textGUI", &Self::textGUI)
        .Field("button", &Self::button)
        .Field("finger", &Self::finger)
        .Field("mask", &Self::mask)
        .Field("shield", &Self::shield)
        .Field("itemRect", &Self::itemRect)
        .Field("hideByTouchItem", &Self::hideByTouchItem)
        .Field("moveFingerAnim", &Self::moveFingerAnim)
        .Field("fingerOffset", &Self::fingerOffset)
        .Operation("TutorialCompleted", &Self::TutorialCompleted);
}

void TutorialGamePopup::SetText(std::string text) { textGUI->SetText(std::move(text)); }

void TutorialGamePopup::OnEnable() {
    finger->SetActive(false);
    button->SetActive(false);
    object().GetOrAdd<Canvas>()->layer = SortingLayer("INTERACTABLE_UI");
    // A level can be won or lost while a step is showing, and the popup must then let go of its
    // pieces and its highlight.
    LevelManager::OnGamestateChanged.Subscribe(this, [this](GameState) {
        if (LevelManager::Instance->IsDecided()) Withdraw();
    });
}

void TutorialGamePopup::OnDisable() {
    LevelManager::OnGamestateChanged.Unsubscribe(this);
    LevelManager::OnItemTouched.Unsubscribe(this);
    LevelManager::OnAfterMove.Unsubscribe(this);
}

void TutorialGamePopup::OnStart() {
    FindHighlightedObject();
    shield->windows = {PopupManager::Instance->unmask};
    // With noFade the shield takes no taps, so the whole board stays within reach.
    shield->raycastTarget = !noFade;
    object().SetLocalY(kAlignmentHeights[static_cast<int>(step.PopupAlignment)]);
}

void TutorialGamePopup::FindHighlightedObject() {
    const std::string_view path = step.uiHighlightObject;
    if (path.empty()) return;
    const std::size_t slash = path.find('/');
    // The part before the first slash is looked up in the scenes and the rest below that object:
    // "A/B/C" finds "A", then "B/C" in it. A path without a slash names the top object itself.
    const Ref<Object> top = Scenes::Find(path.substr(0, slash));
    hightLightedUIObject = top && slash != path.npos ? top->Find(path.substr(slash + 1)) : top;
    if (!hightLightedUIObject) return Log::Warning("the tutorial finds no {} to highlight", path);

    // A booster with none left is given 3, so that the step has something to show and to use.
    if (const auto booster = hightLightedUIObject->Get<BoostButton>(); booster && booster->count == 0) {
        booster->count = 3;
        booster->UpdateText();
    }
    if (const auto target = hightLightedUIObject->Get<Button>()) {
        // This listens before the popup is ready; TutorialCompleted ignores taps that come too
        // early.
        target->OnClick.Subscribe(this, &TutorialGamePopup::TutorialCompleted);
    }
}

// The window is cut already here, so that it is in place while the popup animates in.
void TutorialGamePopup::ShowBeforeAnimation() { UnmaskItems(step.selection.Pieces(mask->WorldRect())); }

void TutorialGamePopup::AfterShowAnimation() {
    // The selection is made anew, because the board may have changed during the animation.
    const Items pieces = step.selection.Pieces(mask->WorldRect());
    UnmaskItems(pieces);
    PointAt(pieces);
    Highlight();

    // With nothing to tap through the dim layer, the button is the only way on.
    const bool offersPiece = ListensToPieces() && !pieces.empty();
    const bool offersButton = hightLightedUIObject && hightLightedUIObject->Get<Button>();
    button->SetActive(step.showButton || !(offersPiece || offersButton));

    if (ListensToPieces()) LevelManager::OnItemTouched.Subscribe(this, &TutorialGamePopup::ItemTouched);
    OnHide.Subscribe(this, &TutorialGamePopup::Vanished);
    LevelManager::Instance->SetGameState(GameState::Tutorial);
    // Set last, once listeners, button and game state are in place, as it is what lets
    // TutorialCompleted act.
    isTutorialConfiguredAndReady = true;
}

bool TutorialGamePopup::ListensToPieces() const {
    const TutorialSelection& selection = step.selection;
    // A selectBlock of (0, 0) means that no particular block is asked for, so that cell cannot be
    // singled out this way.
    return hideByTouchItem || selection.selectMatch > 0 || selection.selectBonusItemType != BonusItemTypes::None ||
           selection.selectRowColumn > 0 || selection.selectAllBlocks || selection.selectBlock != Vec2i{};
}

void TutorialGamePopup::UnmaskItems(const Items& items) {
    // The earlier pieces go back first. Otherwise a piece lifted twice would back up the lifted
    // layer as its own and stay there. The same call empties ItemsLayered, so that list must not
    // be passed in as `items`.
    RestoreItems();
    if (items.empty()) return PopupManager::Instance->HideMask();

    Rect cells = CellsOf(*items.front());
    // A piece listed twice is lifted once, for the same reason: its second backup would save the
    // lifted layer.
    for (const Ref<Item>& item : LinqUtils::DistinctBy(items, &Ref<Item>::get)) {
        cells = cells.Union(CellsOf(*item));
        ItemsLayered.push_back(item->UntilPooled());
        item->BackupLayer();
        item->SetLayerName(kLiftedLayer);
    }

    const Canvas& canvas = *PopupManager::Instance->object().GetInParents<Canvas>();
    // The corners of itemRect are added to those of the window. With itemRect from (-10, -10) to
    // (10, 10), a window from (100, 200) to (180, 280) grows to (90, 190) and (190, 290).
    PopupManager::Instance->SetUnMask({CanvasExtensions::WorldToCanvas(canvas, cells.min) + itemRect.min,
                                       CanvasExtensions::WorldToCanvas(canvas, cells.max) + itemRect.max});
}

void TutorialGamePopup::RestoreItems() {
    // The list is emptied as it is taken, so a second call finds nothing to restore. References
    // that have become null are passed over.
    for (const Ref<Item>& item : std::exchange(ItemsLayered, {})) {
        if (item) item->RestoreLayer();
    }
}

void TutorialGamePopup::PointAt(const Items& pieces) {
    if (pieces.empty()) return;
    const auto point = [this](const Item* piece, float distance) {
        // Sets the finger to the right of the piece's centre and below it by the same distance. A
        // null piece leaves the finger as it was.
        if (piece) ShowFinger(CellsOf(*piece).Center() + Vec2{distance, -distance});
    };
    switch (step.selection.selectionTypes) {
        case SelectionTypes::SelectMatch: return point(pieces.back(), 0.5f);
        case SelectionTypes::SelectBonus:
        case SelectionTypes::SelectDoubleBonus: return point(pieces.back(), 1);
        case SelectionTypes::SelectRow:
        case SelectionTypes::SelectColumn: {
            Items plain = pieces;
            // For a row or column the finger picks a random piece without a bonus, and stays away
            // if there is none.
            std::erase_if(plain, [](const Ref<Item>& piece) { return piece->bonus != nullptr; });
            return point(plain.empty() ? nullptr : LinqUtils::NextRandom(plain), 0.5f);
        }
        case SelectionTypes::SelectItems:
            // Only level 6 has a finger for this kind of selection, at cell (3, 3).
            return point(CurrentLevel() == 6 ? Field::Instance->GetItem({3, 3}) : nullptr, 0.5f);
        default: return;
    }
}

void TutorialGamePopup::ShowFinger(Vec2 position) {
    finger->SetPosition(position);
    finger->SetActive(true);
}

void TutorialGamePopup::Highlight() {
    if (!hightLightedUIObject) return;
    highlightCanvas_ = hightLightedUIObject->GetOrAdd<Canvas>();
    highlightCanvas_->layer = SortingLayer(kLiftedLayer);
    // Highlighted objects share the layer of the lifted pieces, where the order places them.
    highlightCanvas_->order = 1;
    // Runs after PointAt, so this position wins over one chosen for a piece.
    if (moveFingerAnim) ShowFinger(hightLightedUIObject->LocalToWorld()(fingerOffset));
}

void TutorialGamePopup::EndHighlight() {
    if (!highlightCanvas_) return;
    // A booster that the completing tap has armed keeps itself lifted with the same canvas.
    const auto booster = hightLightedUIObject->Get<BoostButton>();
    if (!booster || !booster->selected) highlightCanvas_->Remove();
}

void TutorialGamePopup::ItemTouched(Item& item) {
    const Vec2i wanted = step.selection.selectBlock;
    // With a block wanted, only the piece now in that cell completes the step; otherwise any
    // touched piece does.
    if (wanted == Vec2i{} || Field::Instance->GetItem(wanted) == &item) TutorialCompleted();
}

void TutorialGamePopup::TutorialCompleted() {
    // The second test drops repeated taps while the popup is on its way out.
    if (!isTutorialConfiguredAndReady || IsHiding()) return;
    TutorialManager::Instance->isAnyTutorialShowing = false;
    Log::Info("TUTORIAL COMPLETED &&&&&&&&&&&&&&");
    if (step.showNextWindowOn == ShowNextTutorial::AfterFinishMove) {
        // Subscribed before the popup hides, so a move that ends during the hide animation already
        // leads on.
        LevelManager::OnAfterMove.Subscribe(this, &TutorialGamePopup::NextTutorial);
    }
    // Must come before Withdraw, whose RestoreItems then finds an empty list.
    if (CurrentLevel() == 5) ItemsLayered.clear();  // That level's pieces stay lifted.
    Withdraw();
}

void TutorialGamePopup::Withdraw() {
    if (IsHiding()) return;
    EndHighlight();
    RestoreItems();
    finger->SetActive(false);
    Hide();
}

void TutorialGamePopup::Vanished() {
    if (step.showNextWindowOn != ShowNextTutorial::AfterFinishMove) return NextTutorial();
    // The move outlasts this popup, or the tap was no move at all.
    if (std::exchange(hasLedOn_, true)) return;
    TutorialManager& manager = *TutorialManager::Instance;
    // The manager runs the wait, since this popup is hidden by now and drops its own subscriptions
    // when disabled.
    manager.StartRoutine(manager.ShowNextTutorialAfterMove(step.NextTutorialWaitTime));
}

void TutorialGamePopup::NextTutorial() {
    if (std::exchange(hasLedOn_, true)) return;
    if (step.showNextWindowOn == ShowNextTutorial::None) return TutorialManager::Instance->ResumePlay();
    TutorialManager::Instance->ShowNextTutorial(step.NextTutorialWaitTime);
}

}  // namespace Corvella::Scripts
