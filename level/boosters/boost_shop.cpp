/*
 * Fills a popup from one booster's settings row and sells that booster for coins. SetBoost has to
 * run before BuyBoost, which takes the price and the amount from the row it stored. The button
 * that opened the shop is not told of the sale; its OnUpdate notices the changed record.
 */
#include "level/boosters/boost_shop.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "economy/global_manager.h"
#include "engine/base/enum_names.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void BoostShop::Describe(Type<BoostShop>& type) {
    type.Extends<Popup>()
        .Field("iconTransform", &BoostShop::iconTransform)
        .Field("cost", &BoostShop::cost)
        .Field("boostCountText", &BoostShop::boostCountText)
        .Field("boostDescription", &BoostShop::boostDescription)
        .Field("title", &BoostShop::title)
        .Operation("BuyBoost", &BoostShop::BuyBoost);
}

void BoostShop::SetBoost(const BoostParameters& row, const Image& icon) {
    // Only the address is kept, so the row must outlive its use by the popup.
    parameters = &row;
    iconTransform->sprite = icon.sprite;
    cost->SetNumber(row.cost);
    boostCountText->SetText(fmt::format("x {}", row.purchasingAmount));
    boostDescription->SetText(GlobalManager::Instance->GetBoostDescriptionString(row.boostType));
    title->SetText(GlobalManager::Instance->GetBoostTitleString(row.boostType));
}

// The boosters are added, as a pack bought from the coin shop meanwhile may have brought some.
void BoostShop::BuyBoost() {
    PlaySound(Sound::ButtonClick);
    PlayerProgressData::InOneWrite([this] {
        // When the payment fails, nothing is added and the popup stays open. Payment and boosters
        // share one write, so they are saved together.
        if (!GameManager::Instance->Purchasing(parameters->cost)) return;
        PlayerProgressData::SaveBoosterValueInPlayerProgress(NameOf(parameters->boostType),
                                                             parameters->purchasingAmount, true);
        PlaySound(Sound::OnSuccessfulPurchase);
        Hide();
    });
}

}  // namespace Corvella::Scripts
