#pragma once

#include <array>

#include "home/areas/area_bundle.h"

namespace Corvella::Scripts {

class AssetBundleDownloader;

/// Knows which area bundles are on the device and which may be downloaded, and loads them. It must be created before
/// the area loader.
class AssetBundleController : public Component {
public:
    static inline Ref<AssetBundleController> Instance;

    /// Empty for an area that has no bundle.
    static std::string GetAssetBundleName(int area);
    static std::string GetAssetBundleFilePath(const std::string& name);
    static int GetAssetBundleVersion(int area);
    static int GetStartBundleAreaID();
    static int GetEndBundleAreaID();
    static bool isAssetBundleAvailable(const std::string& name);
    static void DeleteAssetBundle(const std::string& name);

    /// Releases the bundle loaded before. A damaged file gives null, is removed and goes on offer again; one that the
    /// disk will not give stops the game and is left as it is.
    const AreaBundle* LoadAssetBundle(const std::string& name);

    void CalculateAreaBundleStatus();
    bool isAreaApplicableToShowDownloadButton(int area) const;
    void DownloadButtonClicked(int area);

    // The downloader's reports.
    void UpdateAssetBundleProgress(float percent);
    void DownloadSuccess();
    void DownloadFailed();

    void OnCreate() override;
    void OnStart() override { CalculateAreaBundleStatus(); }

    bool isDownloadInProgress = false;

private:
    enum class BundleStatus { NothingToOffer = -1, Missing = 100, Outdated = 200 };

    Routine StartAssetBundleDownloading(int area);

    std::optional<AreaBundle> bundle;
    Ref<AssetBundleDownloader> DownloaderRef;
    std::array<BundleStatus, 20> AssetBundleHealthStatusFlag{};
};

}  // namespace Corvella::Scripts
