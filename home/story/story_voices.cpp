/*
 * Picks the voice clip for a story row. The speaker's name decides between two sets of voices, and
 * the line's name is then looked up in the list of clips that set may use in stories.
 */
#include "home/story/story_voices.h"

#include <algorithm>
#include <array>

#include "core/sound/sound_base.h"
#include "engine/base/enum_names.h"
#include "home/story/conversation_ui.h"

namespace Corvella::Scripts {
namespace {

// The list passed in decides what may be played: a name outside it gives SILENT, even if the enum
// has such a voice. Voice must therefore have a SILENT enumerator.
template <class Voice, std::size_t N>
Voice Named(std::string_view name, const std::array<Voice, N>& voices) {
    const auto voice = std::ranges::find(voices, name, [](Voice each) { return NameOf(each); });
    return voice == voices.end() ? Voice::SILENT : *voice;
}

// clang-format off
GRACEVOICEID GraceVoice(std::string_view name) {
    using enum GRACEVOICEID;
    // Table text has to match the enumerator's spelling exactly, GIGGILING included.
    return Named(name, std::array{
        ANGRY, EXCITED, SAD, GIGGILING, SURPRISE, THINKING, LAUGH, IRITATE, DISAPPOINT, SCARED, HEY, YEAH, AWESOME,
        BEAUTIFUL, FANTASTIC, WOW, NICE, YES, OKAY, HIMYNAME, OURFIRSTCLIENT, HEREISTHEBLUEPRINT,
    });
}

OLIVERVOICEID OliverVoice(std::string_view name) {
    using enum OLIVERVOICEID;
    return Named(name, std::array{
        LAUGH, DISAPPOINT, THINKING, SURPRISED, GIGGLING_1, GIGGLING_2, YEAH, NICE, PERFECT, NICECHOICE, HELLO,
        ATTRACTIVE, SUPERB, STUNNING, DESIGNER, EXCELLENT, EXCITED, OUTSTANDING, YOULOOKLIKEALOVELY, LETSGETSTARTED,
        HEREISTHEBLUEPRINT, HOPEYOULIKEIT, THANKYOU, ITSNICEMEETINGYOU, WEAREGLADHELPING,
    });
}
// clang-format on

}  // namespace

void PlayStoryVoice(std::string_view speaker, std::string_view line) {
    using enum StoryCharacter;
    const StoryCharacter character = CharacterNamed(speaker);
    // James and Liam borrow Oliver's voice, so WOW, which is in Grace's list alone, is silent for
    // them.
    if (character == Oliver || character == James || character == Liam) {
        SoundBase::Instance->PlayOliverVoiceOver(OliverVoice(line));
    } else if (character != Unknown) {
        // The remaining known characters share Grace's voice; an unrecognized speaker plays
        // nothing.
        SoundBase::Instance->PlayGraceVoiceOver(GraceVoice(line));
    }
}

}  // namespace Corvella::Scripts
