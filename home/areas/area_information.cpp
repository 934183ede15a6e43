/*
 * Gives an area its translated name from a fixed key table and its picture from the described
 * records. When the records have no picture entry for an area, the card saved on disk takes its
 * place.
 */
#include "home/areas/area_information.h"

#include "core/save/areas.h"
#include "core/text/localization_service.h"
#include "engine/data/type.h"
#include "home/areas/area_card_images.h"

namespace Corvella::Scripts {
namespace {

/// From area 1 on.
constexpr std::string_view kTitleKeys[] = {
    "livingroom",    "kitchen",           "bedroom",    "officedesk",  "kidsroom",
    "cafe",          "bathroom",          "luxuryroom", "partylounge", "privatepool",
    "boutiquestore", "latenightrockroll", "beachspa",   "rooftop",     "weddingvenue",
};

}  // namespace

void AreaInfoDataModel::Describe(Type<AreaInfoDataModel>& type) {
    type.Field("AreaImage", &AreaInfoDataModel::AreaImage);
}

void AreaDataModel::Describe(Type<AreaDataModel>& type) {
    type.Field("Area", &AreaDataModel::Area).Field("AreaInfoList", &AreaDataModel::AreaInfoList);
}

void AreaInformation::Describe(Type<AreaInformation>& type) {
    type.Field("AreaInfoCollection", &AreaInformation::AreaInfoCollection);
}

std::string AreaInformation::GetAreaName(int area) {
    // Area 1 reads index 0 and area 15 index 14; 0 and 16 both give an empty string.
    return area >= 1 && area <= std::ssize(kTitleKeys) ? Translate(kTitleKeys[area - 1]) : "";
}

Sprite AreaInformation::GetAreaImage(int area) const {
    const auto record = std::ranges::find(AreaInfoCollection, static_cast<AREAS>(area), &AreaDataModel::Area);
    // The end test must come first, as it guards the read of the record. A record with an empty
    // list counts as no record, which also keeps front() valid below.
    if (record == AreaInfoCollection.end() || record->AreaInfoList.empty()) {
        return AreaCardImagesController::TrytoGetAreaCardLocalSave(area);
    }
    return record->AreaInfoList.front().AreaImage;
}

}  // namespace Corvella::Scripts
