/*
 * Builds the strip of area cards at start, opens it scrolled to a chosen area and carries out what
 * the cards' buttons ask for. Viewing closes the page and hands over to AreaLoaderManager;
 * downloading goes to AssetBundleController. CurrentlyDownloadingArea is held from the click until
 * DownloadSuccess or DownloadFailed clears it, and blocks a second download meanwhile. At start it
 * also fetches at most one missing card picture.
 */
#include "home/areas/area_page_manager.h"

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "home/areas/area_card_images.h"
#include "home/areas/area_information.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_card_controller.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/story/conversation_manager.h"

namespace Corvella::Scripts {

void AreaPageManager::Describe(Type<AreaPageManager>& type) {
    using Self = AreaPageManager;
    type.Field("AreaPageArtObj", &Self::AreaPageArtObj)
        .Field("AreaScrollRect", &Self::AreaScrollRect)
        .Field("NewAreaUnlockParticle", &Self::NewAreaUnlockParticle)
        .Field("AreaCardImages", &Self::AreaCardImages)
        .Field("AreaCardTemplate", &Self::AreaCardTemplate)
        .Field("AreaCardRootTransform", &Self::AreaCardRootTransform)
        .Operation("CloseAreaPage", &Self::CloseAreaPage)
        .Operation("PlayCongratulationSounds", &Self::PlayCongratulationSounds);
}

void AreaPageManager::OnCreate() {
    Instance = this;
    AssetDownloaderUiRef = object().Get<AssetDownloaderUI>();
}

void AreaPageManager::OnStart() {
    for (const AREAS area : ValuesOf<AREAS>()) {
        // The null slot for NONE keeps each card at the index equal to its area's number, which
        // DownloadSuccess relies on. This holds while the enum runs from NONE at 0 without gaps.
        AreaCardsOBJ.push_back(area == AREAS::NONE ? nullptr : AddCard(area, std::string(NameOf(area))));
    }
    // This card is not stored in AreaCardsOBJ, so it has no index and is left out of the length
    // used for scrolling.
    AddCard(AREAS::NONE, "COMING SOON CARD")->ComingSoonConfigureCard();
    // Arranging waits until the last card is in place, so one pass covers the whole strip.
    AreaCardRootTransform->Get<Layout>()->Arrange();
    CheckForNewAreaCardDownload();
}

Ref<AreaPageCardController> AreaPageManager::AddCard(AREAS area, std::string name) {
    const Ref<AreaPageCardController> card = Instantiate(*AreaCardTemplate, AreaCardRootTransform);
    card->object().SetName(std::move(name));
    card->MyArea = area;
    // Must follow the assignment of MyArea, since a card without an area returns without showing
    // anything.
    card->ConfigureCards();
    return card;
}

std::string AreaPageManager::GetAreaTitleText(int area) { return AreaInformation::GetAreaName(area); }

std::string AreaPageManager::GetAreaDescriptionText(int area) { return Translate(fmt::format("client{}", area)); }

void AreaPageManager::ShowAreaPage(AREAS area, bool isNewAreaUnlocked) {
    Log::Info("=========>> ShowAreaPage ::{} isNewAreaUnlocked :::{}", NameOf(area), isNewAreaUnlocked);
    AreaPageArtObj->SetActive(true);

    // Past the end of the content, a missing last area is what the player has come for.
    const int last = GameSettings::Load().AreaCount;
    const bool lastIsMissing = AssetBundleController::Instance->isAreaApplicableToShowDownloadButton(last);
    // With a last area of 12, a player at 13 is taken to card 12 while it can still be downloaded,
    // and otherwise to the place after it.
    ScrollToCurrentlyPlayingArea(lastIsMissing ? std::min(area, static_cast<AREAS>(last)) : area);

    if (!isNewAreaUnlocked) return;
    ShowNewAreaUnlockedParticle();
    // The method is called by name, so the string must match the operation registered in Describe.
    InvokeAfter(0.5f, "PlayCongratulationSounds");
}

void AreaPageManager::ScrollToCurrentlyPlayingArea(AREAS area) {
    constexpr float kLead = 100, kPitch = 716, kDriftPerCard = 0.0045f;
    const auto cardsBefore = static_cast<float>(area) - 1;
    const float length = kLead + static_cast<float>(AreaCardsOBJ.size() - 1) * kPitch;
    // With 15 areas the length is 100 + 15 * 716 = 10840. Area 4 has three cards before it, which
    // gives (100 + 2148) / 10840, about 0.207, plus a drift of 0.0135: about 0.221. OnStart must
    // have filled AreaCardsOBJ before this, as the length is taken from its size.
    AreaScrollRect->SetNormalizedPosition(cardsBefore * kDriftPerCard + (kLead + cardsBefore * kPitch) / length);
    Log::Info(" *********** ScrollToCurrentlyPlayingArea AreaID_ :: {}", NameOf(area));
}

void AreaPageManager::CloseAreaPage() {
    PlaySound(Sound::ButtonClick);
    AreaPageArtObj->SetActive(false);
    HudController::Instance->ShowAllHudElements();
}

void AreaPageManager::ShowNewAreaUnlockedParticle() { NewAreaUnlockParticle->Play(); }

void AreaPageManager::PlayCongratulationSounds() {
    PlaySound(Sound::Clapping);
    SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::CONGRATULATIONS);
}

void AreaPageManager::ViewPageButtonClicked(AREAS area) {
    // Past the last area there is nothing to load, so the popup shows and the page stays open
    // beneath it.
    if (static_cast<int>(area) > GameSettings::Load().AreaCount) {
        PopupManager::Instance->ComingSoon->Show();
        Prefs().SetInt(Pref::kComingSoonShown, 1);
        return;
    }
    CloseAreaPage();
    AreaLoaderManager::Instance->ShowAnotherArea(area);
    // ShowAnotherArea only starts a routine, so the story check does not wait for the new room.
    ShowStartStoryline(area);
}

void AreaPageManager::ShowStartStoryline(AREAS area) {
    // Viewing an area other than the current one leaves the flag alone, so its opening story is
    // kept until the player views the current area.
    if (area != Record().CurrentAreaID() || Record().IsNewAreaStartStoryNotShown() != 1) return;
    ConversationManager::Instance->StartConverstation(ConversationManager::GetAreaStartConversationIndex(area));
    Record().SetIsNewAreaStartStoryNotShown(0);
}

void AreaPageManager::DownloadButtonOnCardClicked(AREAS area) {
    // A click during a download is dropped without a sound, not queued.
    if (CurrentlyDownloadingArea != AREAS::NONE) return;
    PlaySound(Sound::ButtonClick);
    // Set before the call, so that a result reported during it already finds the area.
    CurrentlyDownloadingArea = area;
    AssetBundleController::Instance->DownloadButtonClicked(static_cast<int>(area));
}

void AreaPageManager::DownloadSuccess(DownloadStatus status) {
    ShowDownloadUiStatus(status);
    // Reads the area and frees the slot in one step. If no download was noted, the index is that
    // of NONE, whose card is null, and nothing is configured.
    const AREAS area = std::exchange(CurrentlyDownloadingArea, AREAS::NONE);
    // Configuring again reads what is now on the device, so the card's buttons are chosen afresh.
    if (const auto card = AreaCardsOBJ[static_cast<int>(area)]) card->ConfigureCards();
}

void AreaPageManager::DownloadFailed(DownloadStatus status) {
    ShowDownloadUiStatus(status);
    // The card is not configured again, so its download button stays as it was and can be pressed
    // for another try.
    CurrentlyDownloadingArea = AREAS::NONE;
}

void AreaPageManager::CheckForNewAreaCardDownload() {
    Log::Info(" >>>>>>>>>> CheckForNewAreaCardDownload");
    // One card is fetched for each time the preference is set to 1; a successful download puts it
    // back to 0, while a failed one leaves it for the next start.
    if (Prefs().GetInt(Pref::kIsEligibleForAreaCardDownload) != 1) return;

    const AREAS next = CalculateNextAreaCardToDownloadFromURL();
    if (next == AREAS::NONE) {
        return Log::Info("######### NO AREA CARD FOUND TO DOWNLOAD.. WAITING FOR NEW LOCATION CARDS TO INTRODUCE");
    }
    Log::Info(" +++++++++++++++ NextDownloadArea :: {}", NameOf(next));
    AreaCardImagesController::Instance->DownloadImageFromURL(static_cast<int>(next));
}

AREAS AreaPageManager::CalculateNextAreaCardToDownloadFromURL() const {
    for (const AREAS area : ValuesOf<AREAS>()) {
        const int number = static_cast<int>(area);
        // NONE is passed over here as well, its number not being above the count. With 6 cards
        // built in and card 7 saved, the result is area 8.
        if (number <= GameSettings::Load().AreaCardsInTheBuild) continue;
        if (!AreaCardImagesController::isAreaCardImageSavedLocallyAlready(number)) return area;
    }
    Log::Info(" >>>>>>>>>> WARNING :: CalculateNextAreaCardToDownloadFromURL NO AREA CARD FOUND TO DOWNLOAD");
    return AREAS::NONE;
}

}  // namespace Corvella::Scripts
