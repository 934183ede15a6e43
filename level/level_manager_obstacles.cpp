// What obstacles need to know of the whole board.

#include "board/field.h"
#include "board/obstacles/lamps.h"
#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/random.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

// Serves obstacles that have to look beyond their own cell. Squares for bubbles are handed out and
// remembered in BubblesOccupiedSquareList, so that no square is promised twice, and claims without
// an overlap are dropped when the move counter has changed. Foam waits for the falls to end and
// then covers the squares around a cell. Lamps are followed from neighbour to neighbour through
// LinkedLightsList and break together only if every lamp reached is lit.
constexpr int kRandomTries = 10;

bool IsGenerator(PIECE_TYPE type) {
    return type == PIECE_TYPE::AQUARIUM || type == PIECE_TYPE::DUCK_BUBBLE || type == PIECE_TYPE::BALLOON_PUMP;
}

}  // namespace

Ref<Square> LevelManager::GetRandomSquareForBubble() {
    // The exchange stores the current count and returns the former one, so this runs only for the
    // first request after a change, say from 12 to 11.
    if (std::exchange(lastmovechecked, moves->GetValue()) != moves->GetValue()) {
        RestrictInputOnMatchLevel(0.6f);
        RecheckStatusOfAllExisitingOccupiedBubblesItem();
    }
    // Random tries come first for variety. The ordered scan after them finds a square whenever
    // there is one, so null means that none was free.
    for (int i = 0; i < kRandomTries; ++i) {
        if (const Ref<Square> square = GetAvailableSquare(Random::Game().Pick(field->items))) return square;
    }
    for (const Ref<Item>& item : field->items) {
        if (const Ref<Square> square = GetAvailableSquare(item)) return square;
    }
    return nullptr;
}

Ref<Square> LevelManager::GetAvailableSquare(const Item* item1) {
    if (!item1 || item1->PieceType != PIECE_TYPE::COLOR_PIECE || item1->falling || item1->overlapItem()) return nullptr;
    const Ref<Square> square = field->GetSquare(item1->pos);
    if (!field->GetItem(item1->pos) || isAlreadyAllocatedSquare(*square)) return nullptr;
    // Returning a square also claims it, so callers must not use this as a mere test.
    return BubblesOccupiedSquareList.emplace_back(square);
}

bool LevelManager::isAlreadyAllocatedSquare(const Square& TargetSquare_) const {
    return std::ranges::count(BubblesOccupiedSquareList, &TargetSquare_, &Ref<Square>::get) > 0;
}

void LevelManager::RecheckStatusOfAllExisitingOccupiedBubblesItem() {
    // A claim lasts as long as something overlaps its square.
    std::erase_if(BubblesOccupiedSquareList,
                  [this](const Ref<Square>& claim) { return !field->GetOverlap(claim->pos); });
}

void LevelManager::StartCreatingHandWashBubbles(Vec2i cell) { StartRoutine(CreatingHandwashBubbles(cell)); }

Routine LevelManager::AwaitFoam() {
    const Latch::Hold coming(isFoamOnItsWay);
    co_await Seconds(0.3f);
    co_await While([this] { return field->IsAnyItemFalling(); });
}

Routine LevelManager::CreatingHandwashBubbles(Vec2i cell) {
    // Pieces are looked up only after the falls, so the bubbles land on what has come to rest
    // there.
    co_await AwaitFoam();
    for (const Ref<Square>& square : field->GetSquareAround(cell, 1)) CreateBubbleAtSquare(*square);
    UpdateTargets();
}

void LevelManager::CreateBubbleAtSquare(const Square& TargetSquare_) {
    const Ref<Item> item = field->GetItem(TargetSquare_.pos);
    if (!item || item->overlapItem() || IsGenerator(item->PieceType)) return;
    field->GenerateOverlapItemOnDemand(*item, "HandWashBubble");
}

void LevelManager::CheckForAnyLightingSeriesCompleteInLevel(Item& TargetLightItem_, int /*latestMoveCounter_*/) {
    LinkedLightsList = {&TargetLightItem_};
    // The list is both queue and record, and it grows during the loop, hence the index. With A and
    // B lit and C unlit in a row, A brings in B, B brings in C, and C ends the search before any
    // lamp is touched.
    for (std::size_t i = 0; i < LinkedLightsList.size(); ++i) {
        if (LinkedLightsList[i]->LightingStatus == LightingSeries::kUnlit) return;
        QueueLampsAround(*LinkedLightsList[i]);
    }
    // Goes over a copy, since breaking a lamp may lead back here and refill the list.
    for (const Ref<Item>& lamp : std::vector(LinkedLightsList)) {
        lamp->LightingStatus = LightingSeries::kChainComplete;
        lamp->DestroyItemStart({});
    }
}

void LevelManager::QueueLampsAround(const Item& lamp) {
    for (const Ref<Item> next : field->GetItemsCross(lamp)) {
        // Without the membership test two neighbouring lamps would queue each other for ever.
        if (next && next->PieceType == PIECE_TYPE::LIGHTING_SERIES && !isItemAlreadyInLinkedLightList(*next)) {
            LinkedLightsList.push_back(next);
        }
    }
}

bool LevelManager::isItemAlreadyInLinkedLightList(const Item& TargetItem_) const {
    return std::ranges::count(LinkedLightsList, TargetItem_.index, &Item::index) > 0;
}

}  // namespace Corvella::Scripts
