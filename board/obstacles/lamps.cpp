/*
 * Runs two kinds of lamp that use up one hit to light; a Snail passes on a hit in a later move, a
 * LightingSeries only once its chain is complete.
 */
#include "board/obstacles/lamps.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void Snail::Describe(Type<Snail>& type) {
    type.Extends<Item>()
        .Field("Stages", &Snail::Stages)
        .Field("hp", &Snail::hp)
        .Field("LampOnParticleEffectObj", &Snail::LampOnParticleEffectObj);
}

void Snail::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    if (WasHitThisMove()) return;
    // With hp at 2 the first hit leaves 1 and lights the lamp; a hit in a later move leaves 0 and
    // is passed on.
    if (isOverlapItemToDestory() || --hp != 1) return PassHitAndLog(hit);
    PlaySound(Sound::TableLampLit, 0.6f);
    LampOnParticleEffectObj->SetActive(true);
    MarkHitThisMove();
    ShowStage(Stages, 1);
}

void LightingSeries::Describe(Type<LightingSeries>& type) {
    type.Extends<Item>().Field("LightStages", &LightingSeries::LightStages);
}

void LightingSeries::DestroyItemStart(const Hit& hit) {
    if (LightingStatus == kChainComplete) return PassHit(hit);
    if (LightingStatus == kLit) return;
    MarkHitThisMove();
    ShowStage(LightStages, 1);
    // Set before the manager looks at the chain, so that this lamp counts as lit.
    LightingStatus = kLit;
    LevelManager::Instance->CheckForAnyLightingSeriesCompleteInLevel(*this);
}

}  // namespace Corvella::Scripts
