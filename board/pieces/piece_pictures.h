#pragma once

#include "board/piece_type.h"
#include "core/prelude.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class Item;

enum class EditorIconTypes { None, Layered, Rotatable, Flip };

/// The pictures that a piece wears on one level, for a designer's palette.
struct SpritePerLevel {
    int level = 0;
    std::vector<Sprite> Sprites;
};

/// How a template stands in a level designer's palette. Targets also know a piece by the first picture.
class IconEditor : public Component {
public:
    static void Describe(Type<IconEditor>& type);

    std::vector<Sprite> icon;
    BlocksTypes type = BlocksTypes::Item;
    EditorIconTypes secondClick = EditorIconTypes::None;
    int order = 0;
};

/// Makes a destroyed piece report another picture than the one it shows.
class ItemTargetSpriteMapper : public Component {
public:
    static void Describe(Type<ItemTargetSpriteMapper>& type);
    Sprite GetMappedSpriteIfAnay(const Sprite& sprite) const;

    std::vector<Sprite> TileSprites;
    std::vector<Sprite> TargetSprites;
};

/// Fades a new piece in as it drops over the board's upper edge.
class EntryFade : public Visual {
public:
    void OnCreate() override;
    void Enclose(Appearance& appearance) const override;

private:
    Ref<Item> item_;
};

}  // namespace Corvella::Scripts
