/*
 * Switches the download overlay between its progress, success and failure screens, or hides it.
 * Status changes, closing and startup go through ShowScreen, which sets the root and the three
 * screens together so that at most one screen is active.
 */
#include "home/areas/asset_downloader_ui.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void AssetDownloaderUI::Describe(Type<AssetDownloaderUI>& type) {
    using Self = AssetDownloaderUI;
    type.Field("DownloadRootUiObj", &Self::DownloadRootUiObj)
        .Field("DownloadingProgress_ScreenUI", &Self::DownloadingProgress_ScreenUI)
        .Field("DownloadingSuccess_ScreenUI", &Self::DownloadingSuccess_ScreenUI)
        .Field("DownloadingFailed_ScreenUI", &Self::DownloadingFailed_ScreenUI)
        .Field("LoadingBarFill", &Self::LoadingBarFill)
        .Field("LoadingPercentageText", &Self::LoadingPercentageText)
        .Operation("CloseButtonDownloadProgressClicked", &Self::CloseButtonDownloadProgressClicked)
        .Operation("OkButtonDownloadSuccessClicked", &Self::OkButtonDownloadSuccessClicked)
        .Operation("OkButtonDownloadFailedClicked", &Self::OkButtonDownloadFailedClicked);
}

void AssetDownloaderUI::ShowDownloadUiStatus(DownloadStatus status) { ShowScreen(status); }

void AssetDownloaderUI::UpdateDownloadProgress(float percent) {
    // The bar takes a fraction and the text a whole number: 45.7 percent fills 0.457 of the bar
    // and reads "45 %", since the cast drops the decimals.
    LoadingBarFill->fillAmount = percent / 100;
    LoadingPercentageText->SetText(fmt::format("{} %", static_cast<int>(percent)));
}

void AssetDownloaderUI::Close() {
    PlaySound(Sound::ButtonClick);
    ShowScreen(std::nullopt);
}

void AssetDownloaderUI::ShowScreen(std::optional<DownloadStatus> status) {
    // The bar starts from zero on each change of screen. An empty optional equals none of the
    // statuses, so nullopt turns off the root and the three screens.
    UpdateDownloadProgress(0);
    DownloadRootUiObj->SetActive(status.has_value());
    DownloadingProgress_ScreenUI->SetActive(status == DownloadStatus::Progress);
    DownloadingSuccess_ScreenUI->SetActive(status == DownloadStatus::Success);
    DownloadingFailed_ScreenUI->SetActive(status == DownloadStatus::Failed);
}

}  // namespace Corvella::Scripts
