/*
 * Fetches a bundle into a file with a temporary name, checks it, and renames it to the name that
 * the controller looks for. StartAssetBundleDownloading records the target in fields and in the
 * preferences, DownLoadAsset polls the transfer once a frame, and Finish installs the file and
 * reports to the controller. The area number in the preferences outlives the process, so OnStart
 * can clean up after a download that was cut short.
 */
#include "home/areas/asset_bundle_downloader.h"

#include "core/preferences.h"
#include "core/save/areas.h"
#include "engine/base/enum_names.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/areas/game_assets_url.h"
#include "platform/files.h"

namespace Corvella::Scripts {
namespace {

constexpr char kAreaInProgress[] = "SERVER_DOWNLOADIN_WAS_IN_PROGRESS";
constexpr int kNoArea = -1;

/// The file of a download that has not been checked yet.
std::string Unchecked(const std::string& bundleFile) { return bundleFile + ".download"; }

// Two names are tried, because an interrupted transfer can leave its data under the additional
// unfinished suffix.
void RemoveUnchecked(const std::string& bundleFile) {
    Guard([&] {
        Services().files->Remove(Unchecked(bundleFile));
        Services().files->Remove(Unchecked(bundleFile) + platform::kUnfinishedSuffix);
    });
}

}  // namespace

void AssetBundleDownloader::OnEnable() {
    Log::Info(" ---------------- ON ENABLE CALLED *******************");
    AsssetBundleControllerRef = object().Get<AssetBundleController>();
}

void AssetBundleDownloader::OnStart() {
    const int area = Prefs().GetInt(kAreaInProgress);
    if (area < 0) return;
    Log::Info("########### DELETE AREA ID DUE TO INCOMPLETE DOWNLOAD{}", NameOf(static_cast<AREAS>(area)));
    RemoveUnchecked(AssetBundleController::GetAssetBundleName(area));
    Prefs().SetInt(kAreaInProgress, kNoArea);
}

void AssetBundleDownloader::OnPause(bool paused) {
    if (!paused || !client) return;
    Log::Info("ON APPLICATION PAUSE CALLED TO CANCEL");
    // This only asks the transfer to stop. The loop in DownLoadAsset still waits for Done and
    // passes the outcome to Finish.
    client->Cancel();
    Log::Info("CancelAsync");
}

void AssetBundleDownloader::StartAssetBundleDownloading(int area) {
    if (isDownloadingInProgress) return;
    isDownloadingInProgress = true;
    TargetDownloadArea = area;
    AssetBundleName = AssetBundleController::GetAssetBundleName(area);
    StoragePath = AssetBundleController::GetAssetBundleFilePath(AssetBundleName);
    Version = AssetBundleController::GetAssetBundleVersion(area);
    // Written before the transfer starts, so the area is on record even if the process dies
    // midway. The fields above must be set first as well, since DownLoadAsset reads them.
    Prefs().SetInt(kAreaInProgress, area);
    StartRoutine(DownLoadAsset());
}

Routine AssetBundleDownloader::DownLoadAsset() {
    const std::string uri =
        GameAssetsUrl::Instance->GetAreaAssetBundleUrl(static_cast<AREAS>(TargetDownloadArea), Version);
    Log::Info("@@@@@@@@@@@@@@@@@ DownLoadAsset CALLED *******{} {}", AssetBundleName, uri);
    client = Services().http->Download(uri, Unchecked(StoragePath));
    while (!client->Done()) {
        AsssetBundleControllerRef->UpdateAssetBundleProgress(client->Progress() * 100);
        co_await NextFrame();
    }
    Finish();
}

void AssetBundleDownloader::Install() const {
    if (!client->Succeeded()) throw std::runtime_error(client->Error());
    // The object is built only for its constructor, which throws on a bad bundle. The rename must
    // come after it, because the controller takes a file under the final name as an available
    // bundle.
    const AreaBundle checked(Services().files->Read(Unchecked(StoragePath)), AssetBundleName);
    Services().files->Rename(Unchecked(StoragePath), StoragePath);
}

bool AssetBundleDownloader::TryToInstall() const {
    const auto diskFailed = [this](std::string_view failure) {
        Log::Error("The area {} was not stored, since the disk failed: {}", AssetBundleName, failure);
    };
    try {
        Install();
        // The system_error handler has to come first, since std::exception would catch that type
        // too. A disk failure during the transfer arrives from Install as a plain runtime_error,
        // so the second handler asks the client about it.
        return true;
    } catch (const std::system_error& failure) {
        diskFailed(failure.what());
    } catch (const std::exception& failure) {
        if (client->IsDiskFailure()) {
            diskFailed(failure.what());
        } else {
            Log::Warning(" ********ERROR Client_DownloadProgressERROR :: ***{}", failure.what());
        }
    }
    return false;
}

void AssetBundleDownloader::Finish() {
    Log::Info(" ********Client_DownloadProgressFinished***");
    // Cleared before the controller is told, so a new download requested from within its report is
    // not ignored.
    isDownloadingInProgress = false;
    if (!TryToInstall()) {
        RemoveUnchecked(StoragePath);
        return AsssetBundleControllerRef->DownloadFailed();
    }
    Log::Info("DOWNLOAD COMPELTE ** Now your file is completely downloaded and saved : {}", Version);
    Prefs().SetInt(AssetBundleName, Version);
    Prefs().SetInt(kAreaInProgress, kNoArea);
    AsssetBundleControllerRef->DownloadSuccess();
}

}  // namespace Corvella::Scripts
