/*
 * Keeps a tile's hint picture in step with its colour and bonus number. While enabled it listens
 * to the colour component and the item found in its parents, both of which must exist. Either
 * change is stored and leads to UpdateIcon, which looks the picture up by number and then by
 * colour.
 */
#include "board/pieces/icon.h"

#include "board/pieces/color_component.h"
#include "board/pieces/item.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"

namespace Corvella::Scripts {

void SpriteIcon::Describe(Type<SpriteIcon>& type) { type.Field("_sprites", &SpriteIcon::_sprites); }

void Icon::Describe(Type<Icon>& type) { type.Field("sprites", &Icon::sprites); }

void Icon::OnCreate() {
    spriteRenderer = object().Get<SpriteRenderer>();
    colorComponent = object().GetInParents<ColorComponent>();
    item = object().GetInParents<Item>();
}

void Icon::OnEnable() {
    colorComponent->OnColorChanged.Subscribe(this, &Icon::OnColorChanged);
    item->OnSetLayer.Subscribe(this, &Icon::SetLayer);
    item->OnMatch.Subscribe(this, &Icon::SetIcon);
    // Events sent while the icon was disabled were missed, so both values are read again. The
    // colour goes first because SetIcon redraws with it.
    color = colorComponent->color;
    SetIcon(item->bonusNum);
}

void Icon::OnDisable() {
    colorComponent->OnColorChanged.Unsubscribe(this);
    item->OnSetLayer.Unsubscribe(this);
    item->OnMatch.Unsubscribe(this);
}

void Icon::SetIcon(int number) {
    iconNum = number;
    UpdateIcon();
}

void Icon::OnColorChanged(int value) {
    color = value;
    UpdateIcon();
}

void Icon::SetLayer(int layer) { spriteRenderer->order = layer; }

void Icon::UpdateIcon() {
    const std::vector<Sprite>& hint = sprites.at(iconNum)._sprites;
    // An empty list clears the picture. Otherwise the colour must be a valid index, as it is not
    // clamped here.
    spriteRenderer->sprite = hint.empty() ? Sprite() : hint.at(color);
}

}  // namespace Corvella::Scripts
