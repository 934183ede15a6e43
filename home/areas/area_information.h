#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

enum class AREAS;

struct AreaInfoDataModel {
    static void Describe(Type<AreaInfoDataModel>& type);

    Sprite AreaImage;
};

struct AreaDataModel {
    static void Describe(Type<AreaDataModel>& type);

    AREAS Area{};
    std::vector<AreaInfoDataModel> AreaInfoList;
};

/// The areas' names and pictures.
class AreaInformation : public Component {
public:
    static inline Ref<AreaInformation> Instance;
    static void Describe(Type<AreaInformation>& type);

    /// In the player's language; empty for a number that is no area.
    static std::string GetAreaName(int area);
    /// An area without a record shows its downloaded card, or nothing until that has come.
    Sprite GetAreaImage(int area) const;

    void OnCreate() override { Instance = this; }

    std::vector<AreaDataModel> AreaInfoCollection;
};

}  // namespace Corvella::Scripts
