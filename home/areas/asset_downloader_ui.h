/*
 * Declares the download statuses and the overlay that shows them. The three button handlers share
 * Close, which hides the overlay without touching the transfer, so a later ShowDownloadUiStatus
 * call brings it up again.
 */
#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

enum class DownloadStatus { Progress = 1, Success = 2, Failed = 3 };

/// The overlay that follows a bundle download. Closing it does not stop the download.
class AssetDownloaderUI : public Component {
public:
    static void Describe(Type<AssetDownloaderUI>& type);

    void ShowDownloadUiStatus(DownloadStatus status);
    void UpdateDownloadProgress(float percent);
    void CloseButtonDownloadProgressClicked() { Close(); }
    void OkButtonDownloadSuccessClicked() { Close(); }
    void OkButtonDownloadFailedClicked() { Close(); }
    void Close();
    bool IsShowing() const { return DownloadRootUiObj->IsActiveSelf(); }

    // Calls ShowScreen directly, not Close, so the overlay is hidden at startup without the click
    // sound.
    void OnStart() override { ShowScreen(std::nullopt); }

    Ref<Object> DownloadRootUiObj;
    Ref<Object> DownloadingProgress_ScreenUI;
    Ref<Object> DownloadingSuccess_ScreenUI;
    Ref<Object> DownloadingFailed_ScreenUI;
    Ref<Image> LoadingBarFill;
    Ref<Text> LoadingPercentageText;

private:
    void ShowScreen(std::optional<DownloadStatus> status);
};

}  // namespace Corvella::Scripts
