#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/data/type_info.h"

namespace engine {

/// What is known of a picture without decoding it. Sizes are in pixels of the 1280 x 720 reference screen.
struct Picture {
    static void Describe(Type<Picture>& type);

    std::string name;
    std::function<std::string()> bytes;  ///< Reads the PNG or JPEG file.
    Vec2 size{};
    Vec2 pivot{.5, .5};
    std::array<float, 4> border{};  ///< Left, top, right, bottom: the margins that slicing does not stretch.
    float pixelsPerUnit = 100;
};

/// A shared picture, or none. Content files give its name, such as "icons/coin".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Picture picture) : picture_(std::make_shared<const Picture>(std::move(picture))) {}

    /// From the bytes of a PNG or JPEG file at twice the reference size. None when they are not such a file.
    static Sprite FromFile(std::string name, std::string bytes);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const Picture* operator->() const;

    /// Empty for none.
    std::string Name() const { return picture_ ? picture_->name : ""; }

private:
    std::shared_ptr<const Picture> picture_;
};

void Read(const Data& data, Sprite& sprite);

}  // namespace engine
