#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "home/areas/asset_downloader_ui.h"

namespace Corvella::Scripts {

enum class AREAS;
class AreaPageCardController;

/// The strip of area cards that opens over the map.
class AreaPageManager : public Component {
public:
    static inline Ref<AreaPageManager> Instance;
    static void Describe(Type<AreaPageManager>& type);

    static std::string GetAreaTitleText(int area);
    static std::string GetAreaDescriptionText(int area);

    void ShowAreaPage(AREAS area, bool isNewAreaUnlocked);
    void CloseAreaPage();
    bool IsShowing() const { return AreaPageArtObj->IsActiveSelf(); }
    /// Starts the opening story of the current area, if it has not been shown.
    void ShowStartStoryline(AREAS area);
    void ShowNewAreaUnlockedParticle();
    void PlayCongratulationSounds();

    void ViewPageButtonClicked(AREAS area);
    void DownloadButtonOnCardClicked(AREAS area);
    void ShowDownloadUiStatus(DownloadStatus status) { AssetDownloaderUiRef->ShowDownloadUiStatus(status); }
    void UpdateAssetBundleProgress(float percent) { AssetDownloaderUiRef->UpdateDownloadProgress(percent); }
    void DownloadSuccess(DownloadStatus status);
    void DownloadFailed(DownloadStatus status);

    void CheckForNewAreaCardDownload();
    /// The first area whose card is neither built in nor cached, or `NONE`.
    AREAS CalculateNextAreaCardToDownloadFromURL() const;

    void OnCreate() override;
    void OnStart() override;

    Ref<Object> AreaPageArtObj;
    Ref<ScrollView> AreaScrollRect;
    Ref<ParticleSystem> NewAreaUnlockParticle;
    std::vector<Sprite> AreaCardImages;
    Ref<AreaPageCardController> AreaCardTemplate;
    Ref<Object> AreaCardRootTransform;
    Ref<AssetDownloaderUI> AssetDownloaderUiRef;
    AREAS CurrentlyDownloadingArea{};

private:
    Ref<AreaPageCardController> AddCard(AREAS area, std::string name);
    void ScrollToCurrentlyPlayingArea(AREAS area);

    std::vector<Ref<AreaPageCardController>> AreaCardsOBJ;
};

}  // namespace Corvella::Scripts
