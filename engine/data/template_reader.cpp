/*
 * Builds live objects from template JSON in two phases that share the `unread_` list. `Build`
 * walks the tree recursively, applies plain properties at once, and adds each component blank
 * while noting its data in `unread_`. `ReadFields` then goes through that list, so a field may
 * refer to an object or component that comes later in the JSON. The built objects must therefore
 * still be alive when `ReadFields` runs.
 */
#include "engine/data/template_reader.h"

#include <cctype>
#include <map>

#include "engine/data/type.h"

namespace engine {
namespace {

/// A point of a rectangle by name or as `[x, y]`; for anchors also a span, by name or as `[x0, y0, x1, y1]`.
Rect ReadAnchors(const Data& data) {
    // Fractions of the parent with y going up, so "top" has y = 1. A point is a rectangle whose
    // two corners coincide; a span differs on at least one axis.
    static const std::map<std::string, Rect, std::less<>> kNamed{
        {"top-left", {{0, 1}, {0, 1}}},      {"top", {{.5, 1}, {.5, 1}}},      {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, .5}, {0, .5}}},        {"center", {{.5, .5}, {.5, .5}}}, {"right", {{1, .5}, {1, .5}}},
        {"bottom-left", {{0, 0}, {0, 0}}},   {"bottom", {{.5, 0}, {.5, 0}}},   {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},          {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},     {"fill-right", {{1, 0}, {1, 1}}}, {"fill-width", {{0, .5}, {1, .5}}},
        {"fill-height", {{.5, 0}, {.5, 1}}},
    };
    if (data.IsText()) {
        const auto named = kNamed.find(data.AsText());
        if (named == kNamed.end()) data.Expected("a place such as top-left or fill");
        return named->second;
    }
    // Two numbers give a point: [0.5, 1] becomes min = max = (0.5, 1). Four give a span, the last
    // two being its max corner.
    const Vec2 min{data[0].AsFloat(), data[1].AsFloat()};
    return {min, data.Size() == 2 ? min : Vec2{data[2].AsFloat(), data[3].AsFloat()}};
}

Vec2 ReadVector(const Data& data) {
    Vec2 value{};
    Read(data, value);
    return value;
}

using PropertyReader = void (*)(Object&, const Data&);

// Keys an object accepts besides components and "children", which `BuildObject` handles itself.
// "pivot" shares the anchor names but takes the centre, so "fill" means (0.5, 0.5). "note" is
// accepted and ignored, which leaves room for remarks in the data.
const std::map<std::string, PropertyReader, std::less<>> kProperties{
    {"name", [](Object& object, const Data& data) { object.SetName(data.AsText()); }},
    {"tag", [](Object& object, const Data& data) { object.SetTag(data.AsText()); }},
    {"active", [](Object& object, const Data& data) { object.SetActive(data.AsBool()); }},
    {"position", [](Object& object, const Data& data) { object.SetAnchoredPosition(ReadVector(data)); }},
    {"rotation", [](Object& object, const Data& data) { object.SetLocalRotation(data.AsFloat()); }},
    {"scale", [](Object& object, const Data& data) { object.SetLocalScale(ReadVector(data)); }},
    {"size", [](Object& object, const Data& data) { object.EditFrame().size = ReadVector(data); }},
    {"anchor", [](Object& object, const Data& data) { object.EditFrame().anchors = ReadAnchors(data); }},
    {"pivot", [](Object& object, const Data& data) { object.EditFrame().pivot = ReadAnchors(data).Center(); }},
    {"note", [](Object&, const Data&) {}},
};

}  // namespace

std::unique_ptr<Object> TemplateReader::Build(const Json& json, std::string name) {
    return BuildObject(Data(json, &library_), std::move(name));
}

std::unique_ptr<Object> TemplateReader::BuildObject(const Data& data, std::string name) {
    // The count covers the whole tree, and further `Build` calls on this reader, but runs only
    // under restrictions. A limit of 100 lets the 100th object through and throws at the 101st,
    // before it is made.
    if (library_.restrictions() && ++objects_ > library_.restrictions()->objects) throw DataError("too many objects");
    auto object = std::make_unique<Object>(std::move(name));
    data.ForEachMember([&](const std::string& key, const Data& value) {
        // Children wait until the object's own members are applied, wherever "children" stands in
        // the JSON.
        if (key != "children") ReadMember(*object, key, value);
    });
    const auto children = data.Find("children");
    for (std::size_t i = 0; children && i < children->Size(); ++i) {
        const Data child = (*children)[i];
        const auto childName = child.Find("name");
        // The child is constructed with its index as its name; a "name" member replaces that when
        // its properties are read. The label given to `Within` prefers the name already.
        Within(childName ? childName->AsText() : std::to_string(i),
               [&] { object->Adopt(BuildObject(child, std::to_string(i))); });
    }
    return object;
}

void TemplateReader::ReadMember(Object& object, const std::string& key, const Data& value) {
    // The cast matters because `isupper` is undefined for negative chars. An empty key yields '\0'
    // here, falls through to the table and is rejected as unknown.
    if (std::isupper(static_cast<unsigned char>(key[0]))) return AddComponent(object, key, value);
    const auto property = kProperties.find(key);
    if (property == kProperties.end()) throw DataError("an object has no such property");
    property->second(object, value);
}

void TemplateReader::AddComponent(Object& object, const std::string& key, const Data& fields) {
    // "AudioSource#2" is a second component of one class.
    const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->create) throw DataError("there is no such component");
    if (library_.restrictions() && !library_.restrictions()->components.contains(key)) {
        throw DataError("this component is not allowed here");
    }
    unread_.push_back({&object.Add(*type), fields.From(object)});
}

void TemplateReader::ReadFields() {
    const auto forEachUnread = [this](auto step) {
        for (const auto& [component, fields] : unread_) {
            Within(component->object().Path() + ": " + component->type().Name(), [&] { step(*component, fields); });
        }
    };
    // All fields of all components are read before the first `OnLoaded`, so that callback can rely
    // on the data of other components too. The list is not emptied, so a second call would repeat
    // both passes.
    forEachUnread([](Component& component, const Data& fields) { component.type().Read(component.Whole(), fields); });
    forEachUnread([](Component& component, const Data&) { component.OnLoaded(); });
}

}  // namespace engine
