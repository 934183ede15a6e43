/*
 * Chooses piece colours and keeps the matching picture on show. When a component is enabled on a
 * field with a level, RandomizeColor draws one colour through GenColor and gives it to all the
 * parts it collected in OnCreate. SetColor then swaps the picture and tells listeners. In a level
 * with relief the current colour and run length live in LevelManager, so all the components share
 * one run.
 */
#include "board/pieces/color_component.h"

#include "board/field.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "level/data/level.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

int DrawByWeight(std::span<const float> weights) {
    constexpr float kGrain = 100;
    float total = 0;
    for (const float weight : weights) total += weight * kGrain;
    const auto draw = static_cast<float>(Random::Range(0, static_cast<int>(total)));
    float sum = 0;
    // Walks the running sum until it passes the draw. Weights 0.5, 0.25, 0.25 give sums 50, 75,
    // 100, so a draw of 49 picks colour 0, 50 picks 1 and 75 picks 2. A zero weight adds nothing
    // and is passed over.
    for (int color = 0; color < std::ssize(weights); ++color) {
        sum += weights[color] * kGrain;
        if (sum > draw) return color;
    }
    // Reached when the draw is not below the sum, as when all weights are zero.
    return 0;
}

}  // namespace

std::optional<int> ColorGenerator::FirstColorFrom(std::span<const float> weights, int first, float heavierThan) {
    const auto count = static_cast<int>(weights.size());
    // With four weights and first = 3 the order is 3, 0, 1, 2. first may equal the count but must
    // not be negative. An empty list skips the loop, and with it the division by zero.
    for (int color = first; color < first + count; ++color) {
        if (weights[color % count] > heavierThan) return color % count;
    }
    return std::nullopt;
}

int ColorGenerator::GenColor(std::span<const float> weights) {
    LevelManager& level = *LevelManager::Instance;
    if (!level.IsMatchLevelDifficultyReductionRequired) return DrawByWeight(weights);
    int& color = level.MatchLevelDifficultyCurrentColor;
    // The limit is drawn anew at each call and is at least 5, so a run cannot change before the
    // count reaches 6.
    if (Random::Range(5, 10) < ++level.MatchLevelDifficultyColorCount) {
        // The search ends on the current colour, which is therefore kept if no other has any
        // weight.
        color = FirstColorFrom(weights, color + 1, 0).value_or(color);
        level.MatchLevelDifficultyColorCount = 0;
    }
    return color;
}

void ColorComponent::Describe(Type<ColorComponent>& type) {
    type.Field("color", &ColorComponent::color)
        .Field("Sprites", &ColorComponent::Sprites)
        .Field("spriteRenderer", &ColorComponent::spriteRenderer)
        .Field("RandomColorOnAwake", &ColorComponent::RandomColorOnAwake);
}

void ColorComponent::OnCreate() { colorComponents = object().GetAllInChildren<ColorComponent>(); }

void ColorComponent::OnEnable() {
    if (RandomColorOnAwake && Field::Instance && Field::Instance->level) RandomizeColor();
}

const Sprite& ColorComponent::SpriteOf(int value) const {
    // Clamps at both ends: with four pictures, -1 gives the first and 6 the last. There must be at
    // least one picture.
    return Sprites.at(std::max(0, std::min(value, static_cast<int>(Sprites.size()) - 1)));
}

void ColorComponent::SetColor(int value) {
    if (!spriteRenderer) spriteRenderer = object().Get<SpriteRenderer>();
    spriteRenderer->sprite = SpriteOf(value);
    // Stored as given, even where the picture was clamped, and before the event, so that listeners
    // reading it see the new colour.
    color = value;
    OnColorChanged(value);
}

void ColorComponent::RandomizeColor() {
    const int drawn = ColorGenerator::GenColor(Field::Instance->level->ColorProbability);
    // One draw for all parts, so that a piece made of several shows a single colour.
    for (const Ref<ColorComponent>& part : colorComponents) part->SetColor(drawn);
}

}  // namespace Corvella::Scripts
