/*
 * Maps area numbers to bundle files through one table, tells which files are on the device, and
 * holds the loaded bundle. CalculateAreaBundleStatus combines the player's progress, the settings
 * and the files present into a status per area, which isAreaApplicableToShowDownloadButton reads.
 * A download goes from DownloadButtonClicked through a short routine to the downloader, which
 * reports back through UpdateAssetBundleProgress and then DownloadSuccess or DownloadFailed. The
 * statuses are a snapshot, so they must be recalculated when files or progress change.
 */
#include "home/areas/asset_bundle_controller.h"

#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "engine/application.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/asset_bundle_downloader.h"
#include "platform/files.h"

namespace Corvella::Scripts {
namespace {

struct BundleRow {
    AREAS area;
    const char* name;
    int GameSettings::*version;
};

// Rows are looked up by area, so their order is free. The area value also indexes
// AssetBundleHealthStatusFlag, so it must stay below that array's 20 slots.
constexpr BundleRow kBundles[] = {
    {AREAS::BATHROOM, "A7_BATHROOM", &GameSettings::Bathroom},
    {AREAS::LUXURYROOM, "A8_LUXURYROOM", &GameSettings::luxuryroom},
    {AREAS::PARTYLOUNGE, "A9_PARTYLOUNGE", &GameSettings::partylounge},
    {AREAS::PRIVATEPOOL, "A10_PRIVATEPOOL", &GameSettings::privatepool},
    {AREAS::BOUTIQUESTORE, "A11_BOUTIQUESTORE", &GameSettings::boutiquestore},
    {AREAS::GARAGE_ROCKANDROLL, "A12_GARAGE_ROCKSTAR", &GameSettings::garagerockandroll},
    {AREAS::BEACH_SPA, "A13_BEACHSPA", &GameSettings::beachspa},
    {AREAS::ROOFTOP, "A14_ROOFTOP", &GameSettings::rooftop},
};

const BundleRow* FindBundle(int area) {
    const BundleRow* row = std::ranges::find(kBundles, static_cast<AREAS>(area), &BundleRow::area);
    return row == std::end(kBundles) ? nullptr : row;
}

}  // namespace

void AssetBundleController::OnCreate() {
    Instance = this;
    DownloaderRef = object().Get<AssetBundleDownloader>();
}

std::string AssetBundleController::GetAssetBundleName(int area) {
    const BundleRow* row = FindBundle(area);
    return row ? row->name : "";
}

std::string AssetBundleController::GetAssetBundleFilePath(const std::string& name) {
    return Services().files->PathOf(name);
}

int AssetBundleController::GetAssetBundleVersion(int area) {
    const BundleRow* row = FindBundle(area);
    // The row holds a pointer to member, so the version comes from the settings field named in the
    // table. An area without a row gets version 1.
    return row ? GameSettings::Load().*row->version : 1;
}

int AssetBundleController::GetStartBundleAreaID() { return GameSettings::Load().StartBundleID; }

int AssetBundleController::GetEndBundleAreaID() { return GameSettings::Load().EndBundleID; }

bool AssetBundleController::isAssetBundleAvailable(const std::string& name) {
    return !name.empty() && Services().files->Exists(name);
}

void AssetBundleController::DeleteAssetBundle(const std::string& name) {
    if (!isAssetBundleAvailable(name)) return;
    Guard([&] {
        Services().files->Remove(name);
        Log::Info("<<<<<<<<<<<<<< DELETED FILE >>>>>>>>>>>>>{}", name);
    });
}

const AreaBundle* AssetBundleController::LoadAssetBundle(const std::string& name) {
    // The old bundle goes before the new file is read, so the two are not held together. Pointers
    // returned by an earlier call are invalid from here on.
    bundle.reset();
    std::optional<std::string> zip;
    try {
        zip = Services().files->ReadIfAny(name);
    } catch (const std::exception& failure) {
        // The disk may give it another time: only the damage that a whole read shows makes it worth downloading again.
        Application::Stop(fmt::format(
            "The downloaded area {} cannot be read from the disk, so the game stops and leaves it as it is: {}", name,
            failure.what()));
        return nullptr;
    }
    try {
        // A missing file leaves zip empty and falls through to the null return. If the AreaBundle
        // constructor throws, the optional stays empty and the handler below removes the file.
        if (zip) return &bundle.emplace(std::move(*zip), name);
    } catch (const std::exception& failure) {
        Log::Warning("?????????????????? Exception -- {}", failure.what());
        DeleteAssetBundle(name);
    }
    CalculateAreaBundleStatus();
    return nullptr;
}

void AssetBundleController::CalculateAreaBundleStatus() {
    // Past the end of the content the map still shows the last area, so that one stays on offer.
    const int current = static_cast<int>(Record().CurrentAreaID());
    // With a start of 7, an AreaCount of 14 and a current area of 15, min gives 14 and max keeps
    // it, so area 14 is still considered.
    const int first = std::max(GetStartBundleAreaID(), std::min(current, GameSettings::Load().AreaCount));

    // Cleared first, so an area whose file has arrived since the last call loses its Missing mark.
    AssetBundleHealthStatusFlag.fill(BundleStatus::NothingToOffer);
    for (const BundleRow& row : kBundles) {
        const int area = static_cast<int>(row.area);
        if (area >= first && area <= GetEndBundleAreaID() && !isAssetBundleAvailable(row.name)) {
            AssetBundleHealthStatusFlag[area] = BundleStatus::Missing;
        }
    }
}

bool AssetBundleController::isAreaApplicableToShowDownloadButton(int area) const {
    if (area < GetStartBundleAreaID() || area >= std::ssize(AssetBundleHealthStatusFlag)) return false;
    const BundleStatus status = AssetBundleHealthStatusFlag[area];
    return status == BundleStatus::Missing || status == BundleStatus::Outdated;
}

void AssetBundleController::DownloadButtonClicked(int area) {
    if (isDownloadInProgress) return;
    // Set before the routine starts, so a second click during its 0.2 second wait is ignored too.
    isDownloadInProgress = true;
    StartRoutine(StartAssetBundleDownloading(area));
}

Routine AssetBundleController::StartAssetBundleDownloading(int area) {
    Log::Info("StartAssetBundleDownloading");
    AreaPageManager::Instance->ShowDownloadUiStatus(DownloadStatus::Progress);
    co_await Seconds(0.2f);
    DownloaderRef->StartAssetBundleDownloading(area);
}

void AssetBundleController::UpdateAssetBundleProgress(float percent) {
    AreaPageManager::Instance->UpdateAssetBundleProgress(percent);
}

void AssetBundleController::DownloadSuccess() {
    isDownloadInProgress = false;
    // Recalculated before the page is told, so a page that then asks about the download button
    // gets the new answer.
    CalculateAreaBundleStatus();
    AreaPageManager::Instance->DownloadSuccess(DownloadStatus::Success);
}

void AssetBundleController::DownloadFailed() {
    isDownloadInProgress = false;
    AreaPageManager::Instance->DownloadFailed(DownloadStatus::Failed);
}

}  // namespace Corvella::Scripts
