/*
 * Fetches area cards over HTTP, keeps them as PNG files and reads them back. The controller turns
 * an area number into a file name and a URL, and the save system does the transfer in a routine,
 * stores the picture and hands a sprite to the callback. Lookups are static and need no instance,
 * but a download needs the component that OnCreate finds on the same object. Saving and lookup
 * meet only through the file name.
 */
#include "home/areas/area_card_images.h"

#include "core/preferences.h"
#include "core/save/areas.h"
#include "engine/base/enum_names.h"
#include "home/areas/game_assets_url.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Corvella::Scripts {
namespace {

// Changing this format would leave cards saved earlier under names that no lookup asks for, so
// they would be downloaded again.
std::string CardName(int area) { return fmt::format("CARD_{}", NameOf(static_cast<AREAS>(area))); }

/// Nothing when the bytes are not a whole picture.
std::optional<std::string> AsPng(std::string_view bytes) {
    // Decoding and encoding share one handler, so the caller has a single case to test for.
    try {
        return platform::EncodePng(platform::DecodePicture(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void AreaCardDownloadSaveSystem::DownloadImageFromURL(std::string url, std::string name, Success onSuccess,
                                                      Failure onFailure) {
    StartRoutine(Download(std::move(url), std::move(name), std::move(onSuccess), std::move(onFailure)));
}

// The strings and callbacks are taken by value so that they live in the coroutine's frame while it
// waits; references could dangle by the time the transfer is done.
Routine AreaCardDownloadSaveSystem::Download(std::string url, std::string name, Success onSuccess, Failure onFailure) {
    const platform::TransferHandle request = Services().http->Get(url);
    co_await Until([&request] { return request->Done(); });

    if (!request->Succeeded()) {
        Log::Warning("DOWNLOADING ERROR request.error :: {}", request->Error());
        if (onFailure) onFailure(request->Error());
    } else if (const auto png = AsPng(request->Body())) {
        SaveImage(name, *png);
        // The sprite is made from the bytes in memory, so the callback gets its picture even when
        // saving failed. Unlike onFailure, onSuccess is not tested and must be set.
        onSuccess(Sprite::FromFile(name, *png));
    } else if (onFailure) {
        onFailure("image not available");
    }
}

Sprite AreaCardDownloadSaveSystem::RetriveImageFromLocalSave(const std::string& name) {
    if (!isAreaCardImageSavedLocallyAlready(name)) return {};
    try {
        Sprite picture = Sprite::FromFile(name, GetImage(name));
        if (!picture) Services().files->Remove(name);
        return picture;
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        return {};
    }
}

bool AreaCardDownloadSaveSystem::isAreaCardImageSavedLocallyAlready(const std::string& name) {
    return Services().files->Exists(GetFilePath(name));
}

std::string AreaCardDownloadSaveSystem::GetImage(const std::string& name) {
    return Services().files->ReadIfAny(GetFilePath(name)).value_or("");
}

void AreaCardDownloadSaveSystem::SaveImage(const std::string& name, std::string_view png) {
    try {
        Services().files->Write(GetFilePath(name), png);
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
}

std::string AreaCardDownloadSaveSystem::GetFilePath(const std::string& name) { return Services().files->PathOf(name); }

void AreaCardImagesController::OnCreate() {
    Instance = this;
    AreaCardDownloadSaveSystemRef = object().Get<AreaCardDownloadSaveSystem>();
}

Sprite AreaCardImagesController::TrytoGetAreaCardLocalSave(int area) {
    return AreaCardDownloadSaveSystem::RetriveImageFromLocalSave(CardName(area));
}

bool AreaCardImagesController::isAreaCardImageSavedLocallyAlready(int area) {
    return AreaCardDownloadSaveSystem::isAreaCardImageSavedLocallyAlready(CardName(area));
}

void AreaCardImagesController::DownloadImageFromURL(int area) {
    const std::string url = GameAssetsUrl::Instance->GetAreaCardImageUrl(static_cast<AREAS>(area));
    // No failure callback is passed, so a failed download leaves MyTexture and the eligibility
    // preference as they were.
    AreaCardDownloadSaveSystemRef->DownloadImageFromURL(url, CardName(area), OnImageDownloadSuccess);
}

void AreaCardImagesController::OnImageDownloadSuccess(const Sprite& card) {
    MyTexture = card;
    Log::Info(">>>>>>>>>>>>>>>>> IMAGE DOWNLOAD SUCCESSS");
    // AreaPageManager::CheckForNewAreaCardDownload goes on only at 1, so this 0 ends the fetching
    // after one card until the preference is set again.
    Prefs().SetInt(Pref::kIsEligibleForAreaCardDownload, 0);
}

void AreaCardImagesController::OnImageDownloadFail() { Log::Info(">>>>>>>>>>>>>>>>> IMAGE DOWNLOAD FAILED"); }

}  // namespace Corvella::Scripts
