#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// Downloads pictures and keeps them in the data folder as PNG files.
class AreaCardDownloadSaveSystem : public Component {
public:
    using Success = std::function<void(const Sprite&)>;
    using Failure = std::function<void(const std::string& error)>;

    void DownloadImageFromURL(std::string url, std::string name, Success onSuccess, Failure onFailure = {});
    /// None for a missing file. One that is no picture is removed, so that it is fetched again; one that the disk will
    /// not give is only logged, and kept.
    static Sprite RetriveImageFromLocalSave(const std::string& name);
    static bool isAreaCardImageSavedLocallyAlready(const std::string& name);

    /// Empty for a missing file. A failed read is tried again before it throws.
    static std::string GetImage(const std::string& name);
    /// A failure is only logged.
    static void SaveImage(const std::string& name, std::string_view png);
    static std::string GetFilePath(const std::string& name);

private:
    Routine Download(std::string url, std::string name, Success onSuccess, Failure onFailure);
};

/// The cards of the later areas, which come from the file host one at a time.
class AreaCardImagesController : public Component {
public:
    static inline Ref<AreaCardImagesController> Instance;
    static inline Sprite MyTexture;  ///< The card downloaded last.

    static Sprite TrytoGetAreaCardLocalSave(int area);
    static bool isAreaCardImageSavedLocallyAlready(int area);
    void DownloadImageFromURL(int area);
    static void OnImageDownloadSuccess(const Sprite& card);
    static void OnImageDownloadFail();

    void OnCreate() override;

private:
    Ref<AreaCardDownloadSaveSystem> AreaCardDownloadSaveSystemRef;
};

}  // namespace Corvella::Scripts
