/*
 * Makes shared pictures from file bytes or from names in content, checking only the size up front
 * and leaving the decoding to whoever calls `bytes`.
 */
#include "engine/draw/sprite.h"

#include "engine/data/type.h"
#include "platform/bitmap.h"

namespace engine {

void Picture::Describe(Type<Picture>& type) {
    type.Field("size", &Picture::size)
        .Field("pivot", &Picture::pivot)
        .Field("border", &Picture::border)
        .Field("pixelsPerUnit", &Picture::pixelsPerUnit);
}

Sprite Sprite::FromFile(std::string name, std::string bytes) {
    const auto size = platform::ProbePicture(bytes);
    if (!size || std::max(size->width, size->height) > platform::kMaxPictureSide) return {};
    // Files hold two pixels for each reference pixel, so one of 200 by 100 gets the size 100 by
    // 50.
    return Sprite({.name = std::move(name),
                   .bytes = [bytes = std::move(bytes)] { return bytes; },
                   .size = Vec2(size->width, size->height) / 2.f});
}

const Picture* Sprite::operator->() const {
    // Test the sprite first when it may be empty.
    if (!picture_) throw std::logic_error("used a missing picture");
    return picture_.get();
}

void Read(const Data& data, Sprite& sprite) {
    sprite = data.IsNull() ? Sprite() : data.library().Picture(data.AsText());
}

}  // namespace engine
