#pragma once

#include "core/prelude.h"
#include "platform/http.h"

namespace Corvella::Scripts {

class AssetBundleController;

/// Downloads one area bundle at a time. The file takes the bundle's name only once it has been found whole and valid,
/// and a transfer ends with the map.
class AssetBundleDownloader : public Component {
public:
    /// Ignored while a download runs.
    void StartAssetBundleDownloading(int area);
    void RestartAssetBundleDownloadOperation() { StartAssetBundleDownloading(TargetDownloadArea); }

    void OnEnable() override;
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    Routine DownLoadAsset();
    /// Throws when the transfer failed or brought something else than this area's bundle.
    void Install() const;
    /// Whether it installed the bundle. Logs why not: as an error when the disk failed, since trying again will not
    /// help, and as a warning when the network or the file did.
    bool TryToInstall() const;
    void Finish();

    Ref<AssetBundleController> AsssetBundleControllerRef;
    platform::TransferHandle client;
    int TargetDownloadArea = 0;
    std::string AssetBundleName;
    std::string StoragePath;
    int Version = 0;
    bool isDownloadingInProgress = false;
};

}  // namespace Corvella::Scripts
