#pragma once

#include "core/prelude.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

/// A catalogue of coin products for tools. The shop itself goes by card numbers.
struct ShopSettings {
    struct Row {
        static void Describe(Type<Row>& type) { type.Field("productID", &Row::productID).Field("coins", &Row::coins); }

        std::string productID;
        int coins = 0;
    };

    static void Describe(Type<ShopSettings>& type) { type.Field("shopItems", &ShopSettings::shopItems); }

    std::vector<Row> shopItems;
};

/// Shows a row of `ShopSettings`. It sells nothing.
class ShopItem : public Component {
public:
    static void Describe(Type<ShopItem>& type) {
        type.Field("productID", &ShopItem::productID)
            .Field("coinsCounter", &ShopItem::coinsCounter)
            .Operation("Buy", &ShopItem::Buy);
    }

    void Buy() {}

    std::string productID;
    Ref<Object> coinsCounter;
};

}  // namespace Corvella::Scripts
