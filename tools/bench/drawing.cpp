/*
 * Times one list of pictures drawn by SDL alone and by the engine, so that the two figures can be
 * set side by side. Both benchmarks take their placements from the same function and draw once
 * before the timed loop, which keeps the work of a first draw out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "tools/bench/bare_sdl.h"
#include "tools/driver/driver.h"

namespace Corvella::Scripts {
namespace {

/// One full-screen picture and 300 pieces.
std::vector<BareSdl::Placement> Yardstick() {
    constexpr int kColumns = 25, kRows = 12;
    std::vector<BareSdl::Placement> placements{{"backgrounds/meadow", {0, 0, 1280, 720}}};
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Cells are 50 by 57 pixels apart but pieces measure 70 by 87, so neighbours overlap.
        // Piece 26 falls in column 1, row 1, at 50, 57.
        const Vec2 corner = Vec2(i % kColumns, i / kColumns) * Vec2{50, 57};
        // The squares modulo 7 are 0, 1, 2 or 4, so four different tiles appear; i = 3 gives 9 % 7
        // = 2.
        placements.push_back({fmt::format("pieces/tile_{}", i * i % 7 % 6), {corner.x, corner.y, 70, 87}});
    }
    return placements;
}

void YardstickThroughBareSdl(benchmark::State& state) {
    BareSdl sdl(Yardstick());
    sdl.DrawFrame();
    for (auto _ : state) sdl.DrawFrame();
}

void YardstickThroughTheEngine(benchmark::State& state) {
    DriverOptions options;
    options.firstScene.clear();
    Driver game(std::move(options));
    for (const auto& [picture, rect] : Yardstick()) {
        const Ref<SpriteRenderer> renderer = CreateObject(picture)->Add<SpriteRenderer>();
        renderer->sprite = Resources::Picture(picture);
        // A rect's share of the screen becomes the same share of the camera's view.
        renderer->size = Vec2{rect.w, rect.h} / Screen::Size() * Camera::MainView().Size();
        const Vec2 bottomLeft = Pointer{Screen::Flip({rect.x, rect.y + rect.h})}.WorldPosition();
        // Subtracting the minimum of the local bounds puts the sprite's lower left corner on the
        // point, wherever its origin lies.
        renderer->object().SetPosition(bottomLeft - renderer->LocalBounds().min);
    }
    game.Draw();
    for (auto _ : state) {
        game.RunFrame();
        game.Draw();
    }
}

BENCHMARK(YardstickThroughBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(YardstickThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace Corvella::Scripts
