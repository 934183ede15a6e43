/*
 * Places a cell's ground picture and builds its part of the board's outline from the neighbouring
 * cells. OnStart calls SetBorders, which tests neighbours with IsEmptyAt and leaves the pieces to
 * CreateSide and CreateCorner. Both create them through CreateOutlinePiece as children of the
 * cell. The types of the surrounding cells and pivotY must be set before that.
 */
#include "board/square.h"

#include "board/field.h"
#include "board/pieces/item.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

// The values are indices into Square::outline, so their order must match that list.
enum OutlineKind { kCorner, kVerticalSide, kHorizontalSide };

struct Corner {
    const char* name;
    Vec2i step;
    float rotation;
};

constexpr Corner kCorners[]{
    {"LeftTop", {-1, -1}, 0}, {"RightTop", {1, -1}, -90}, {"LeftBottom", {-1, 1}, 90}, {"RightBottom", {1, 1}, 180}};

/// Rows count downward, and the world's y upward.
Vec2 ToWorld(Vec2i step) { return Vec2(step.x, -step.y); }

}  // namespace

void Square::Describe(Type<Square>& type) {
    type.Field("size", &Square::size)
        .Field("offsetBase", &Square::offsetBase)
        .Field("sprite", &Square::sprite)
        .Field("outline", &Square::outline)
        .Field("outlineCenter", &Square::outlineCenter)
        .Field("offset", &Square::offset)
        .Field("offsetCorner", &Square::offsetCorner)
        .Field("offsetInnerCorner", &Square::offsetInnerCorner);
}

void Square::OnStart() {
    SetBorders();
    sprite->SetPosition(GetWorldPosition());
    sprite->SetActive(CanMoveIn());
    // Comes after the sprite is placed, because the arrow takes its height from it.
    if (bottom) CreateArrow();
}

Vec2 Square::GetWorldPosition(const Item& item) const {
    // The midpoint between the anchor and the far corner cell: a 2 by 2 piece at (3, 4) is centred
    // between (3, 4) and (4, 5). A 1 by 1 piece averages the cell with itself.
    return (GetWorldPosition() + Field::Instance->GetSquare(pos + item.size - 1, true)->GetWorldPosition()) / 2.f;
}

bool Square::IsEmptyAt(Vec2i step) const {
    const Ref<Square> other = Field::Instance->GetSquare(pos + step);
    return !other || !other->CanMoveIn();
}

void Square::SetBorders() {
    for (const Vec2i step : Field::around) {
        if (CanMoveIn() && IsEmptyAt(step)) CreateSide(step);
    }
    for (const auto& [name, step, rotation] : kCorners) {
        if (IsEmptyAt(step)) CreateCorner(name, step, rotation);
    }
}

/// A side is cut back at each end where the outline turns inward.
void Square::CreateSide(Vec2i step) {
    const bool vertical = step.x != 0;
    const Vec2i along = vertical ? Vec2i{0, 1} : Vec2i{1, 0};
    // Each is 1 if the diagonal cell at that end is empty, so the outline does not turn inward
    // there.
    const int first = IsEmptyAt(step - along), second = IsEmptyAt(step + along);
    const float lengthByOpenEnds[]{vertical ? 1.5f : 1.8f, 3, 4.5f};
    // Moves the side towards its open end. On a right side with only the lower diagonal empty,
    // first is 0 and second 1: the length is 3 and the shift is 0.3 down.
    const Vec2 shift = ToWorld(along * (second - first)) * Vec2{0.2f, 0.3f};

    const Ref<Object> side =
        CreateOutlinePiece(vertical ? kVerticalSide : kHorizontalSide, ToWorld(step) * offset + shift);
    const float length = lengthByOpenEnds[first + second];
    side->SetLocalScale(vertical ? Vec2{1, length} : Vec2{length, 1});
}

/// A hole has inner corners too: they close the outline where two holes meet at a point.
void Square::CreateCorner(const std::string& name, Vec2i step, float rotation) {
    const bool inner = !IsEmptyAt({step.x, 0});
    // SetBorders has found the diagonal empty. A corner needs both adjoining cells alike: both
    // empty make an outer one, for ground cells only, and both filled make an inner one. If they
    // differ, the outline runs straight on.
    if (inner == IsEmptyAt({0, step.y}) || !(inner || CanMoveIn())) return;
    const Ref<Object> corner = CreateOutlinePiece(kCorner, ToWorld(step) * (inner ? offsetInnerCorner : offsetCorner));
    corner->SetName(inner ? "Inner" + name : name);
    // An inner corner is the same picture turned half round, so RightTop goes from -90 to 90.
    corner->SetLocalRotation(inner ? rotation + 180 : rotation);
}

Ref<Object> Square::CreateOutlinePiece(int kind, Vec2 fromCenter) {
    const Ref<Object> piece = Instantiate(*outline.at(kind), &object());
    piece->SetPosition(GetWorldPosition() + outlineCenter + fromCenter);
    return piece;
}

void Square::CreateArrow() {
    Instantiate(*Resources::Template("Prefabs/Arrow"), &object())
        ->SetLocalPosition({0, sprite->LocalPosition().y - 0.4f});
}

}  // namespace Corvella::Scripts
