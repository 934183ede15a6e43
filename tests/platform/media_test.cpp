/*
 * Checks pictures, the font and the speaker through their public functions, with real encoded
 * files and SDL's own state as the evidence. Pictures are encoded in the test and decoded again,
 * whole or cut short. The speaker test picks the audio driver through the environment and then
 * asks SDL_mixer what is playing.
 */
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/desktop/sdl.h"
#include "platform/desktop/services.h"
#include "platform/files.h"
#include "tools/driver/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

// SDL_image writes to a path here, so the picture goes through a temporary folder and comes back
// as bytes.
std::string Jpeg(PixelSize size) {
    const TempFolder folder;
    const auto surface = sdl::Own<SDL_FreeSurface>(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, sdl::kPixelFormat), "make a surface");
    IMG_SaveJPG(surface.get(), (folder / "card").c_str(), 90);
    return Files(folder.Path()).Read("card");
}

TEST(Pictures, PngKeepsStraightAlpha) {
    // The low alpha exposes premultiplying: 200 * 7 / 255 is stored as 5, and 5 * 255 / 7 gives
    // back about 182 instead of 200.
    const Bitmap decoded = DecodePicture(EncodePng({{2, 1}, {{1, 2, 3, 255}, {200, 100, 50, 7}}}));
    ASSERT_EQ(decoded.size, (PixelSize{2, 1}));
    EXPECT_THAT(decoded.pixels[1], testing::FieldsAre(200, 100, 50, 7));
}

TEST(Pictures, CutAndOversizedFilesAreRefused) {
    const auto png = [](PixelSize size) { return EncodePng(Bitmap::Blank(size)); };
    // The plus turns the lambda into a function pointer, so that both entries have one type.
    for (const auto encode : {+png, &Jpeg}) {
        const std::string good = encode({300, 20});
        EXPECT_EQ(ProbePicture(good), (PixelSize{300, 20}));
        EXPECT_EQ(DecodePicture(good).size, (PixelSize{300, 20}));
        // In a PNG, 20 bytes end right after the width, before the height. Losing 30 bytes takes
        // more than the 12 of the closing chunk, so picture data is cut as well.
        for (const std::size_t length : {std::size_t{0}, std::size_t{20}, good.size() - 30}) {
            EXPECT_ANY_THROW(DecodePicture(good.substr(0, length))) << length;
        }
        EXPECT_ANY_THROW(DecodePicture(encode({kMaxPictureSide + 1, 1})));
    }
}

TEST(Font, MeasuresKernsAndCoversTheGamesScripts) {
    const auto font = MakeFont();
    for (const char32_t code : {U'Ж', U'ß', U'ã', U'œ', U'¿'}) EXPECT_TRUE(font->HasGlyph(code));
    EXPECT_FALSE(font->HasGlyph(U'漢'));
    EXPECT_GT(font->Advance('W'), font->Advance('i'));
    EXPECT_LT(font->Kerning('A', 'V'), -0.02f);
    EXPECT_NEAR(font->Kerning('H', 'H'), 0, 0.01f);
}

TEST(Font, GlyphsStandOnTheBaselineAndGrowOnEverySide) {
    const auto font = MakeFont();
    for (const char32_t code : {U'H', U'É', U'î'}) {
        const GlyphBitmap plain = font->Rasterize(code, 64, 0);
        const GlyphBitmap grown = font->Rasterize(code, 64, 5);
        // The top is measured upwards from the baseline, so for a letter standing on it the top
        // equals the height, give or take a pixel.
        EXPECT_NEAR(plain.top, plain.bitmap.size.height, 1);
        // Growing by 5 adds 5 on both sides, hence 10 to each dimension, while the origin moves by
        // 5.
        EXPECT_EQ(grown.bitmap.size, (PixelSize{plain.bitmap.size.width + 10, plain.bitmap.size.height + 10}));
        EXPECT_EQ(grown.left, plain.left - 5);
        EXPECT_EQ(grown.top, plain.top + 5);
        EXPECT_EQ(grown.bitmap.pixels.front().a, 0);
    }
    EXPECT_TRUE(font->Rasterize(' ', 64, 5).bitmap.pixels.empty());
}

TEST(Speaker, BusesAreIndependentAndAMissingDeviceIsSilence) {
    const TempFolder folder;
    const std::string clip = folder / "clip.wav";
    // The suffix makes a std::string of the whole literal; a plain C string would end at its first
    // zero byte.
    const auto header = "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\1\0"s;
    Files(folder.Path()).Write(clip, header + std::string(1 << 16, '\x80'));

    // SDL reads the variable when audio is opened, so it has to be set before the speaker is made.
    setenv("SDL_AUDIODRIVER", "none", true);
    MakeSpeaker()->Play(0, clip, 1);

    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto speaker = MakeSpeaker();
    unsetenv("SDL_AUDIODRIVER");
    speaker->Loop(0, clip);
    speaker->Play(1, clip, 0.5f);
    speaker->Play(2, clip, 1);
    speaker->SetVolume(1, 0.5f);
    speaker->Stop(2);
    // The clip's 0.5 times the bus's 0.5 leaves a quarter. The -1 only asks for the volume.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    // The loop plays as music and is not counted among the channels; bus 2 was stopped, which
    // leaves bus 1.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    speaker->Stop(0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace platform
