#pragma once

// How each kind of field is written in a content file. A class joins in with a `Read` overload of its own, or by
// describing its fields.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/data/data.h"
#include "engine/data/resources.h"
#include "engine/data/type_info.h"
#include "engine/scene/object.h"

namespace engine {

template <class T>
concept Described = requires {
    &T::Describe;
};

inline void Read(const Data& data, bool& value) { value = data.AsBool(); }
inline void Read(const Data& data, int& value) { value = data.AsInt(); }
inline void Read(const Data& data, float& value) { value = data.AsFloat(); }
inline void Read(const Data& data, std::string& value) { value = data.AsText(); }

/// `[x, y]`, or one number for both.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec2i& value);
/// `[x, y, width, height]`.
void Read(const Data& data, Rect& value);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Data& data, Color& value);
std::optional<Color> ParseColor(std::string_view text);

int ReadEnumerator(const Data& data, const EnumNames& names);

/// By name or by number.
template <Enumeration E>
void Read(const Data& data, E& value) {
    value = static_cast<E>(ReadEnumerator(data, EnumNames::Of<E>()));
}

/// "Name/Child" is the nearest object of that name (see `Object::FindNearest`), "." the object itself and
/// "@Folder/File" a template. Null is no object.
void Read(const Data& data, Ref<Object>& value);

/// As an object, which must carry the component.
template <class T>
void Read(const Data& data, Ref<T>& value) {
    Ref<Object> object;
    Read(data, object);
    value = object ? object->Get<T>() : nullptr;
    if (object && !value) data.Expected("an object with a " + TypeInfo(typeid(T)).Name());
}

/// A shared asset, by its resource path.
template <class T>
void Read(const Data& data, const T*& value) {
    value = data.IsNull() ? nullptr : &Resources::Asset<T>(data.AsText());
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    value.reset();
    if (!data.IsNull()) Read(data, value.emplace());
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (std::size_t i = 0; i < data.Size(); ++i) {
        T value{};
        Within(std::to_string(i), [&] { Read(data[i], value); });
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void Read(const Data& data, std::array<T, N>& values) {
    if (data.Size() != N) data.Expected("a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Read(data[i], values[i]);
}

template <Described T>
void Read(const Data& data, T& record) {
    TypeOf<T>().Read(&record, data);
}

}  // namespace engine
