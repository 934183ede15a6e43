/*
 * Flattens a template's JSON before objects are built from it. Expand works in a fixed order: it
 * fills in the parameters, expands the children, then loads the base named by "extends", expands
 * that in turn and lays the object's own members over it. Parameters come first so that "extends",
 * "args" and the children may use them. The result replaces the object in place.
 */
#include "engine/data/template_expander.h"

#include <nlohmann/json.hpp>

#include "engine/data/library.h"
#include "engine/data/type_info.h"

namespace engine {
namespace {

// A circle is found by counting, not by remembering paths: more than 16 bases in a row count as
// one.
constexpr int kLongestChain = 16;

Json Take(Json& object, const char* key) {
    const auto member = object.find(key);
    // An absent member and one written as null look the same to the caller.
    if (member == object.end()) return nullptr;
    Json value = std::move(*member);
    object.erase(key);
    return value;
}

const Json* ArgumentFor(const Json& value, const Json& arguments) {
    // Only a text that starts with the sign counts, and all the rest of it is the name. One that
    // names no parameter stays as it is.
    if (!value.is_string() || !value.get_ref<const std::string&>().starts_with('$')) return nullptr;
    const auto argument = arguments.find(value.get_ref<const std::string&>().substr(1));
    return argument == arguments.end() ? nullptr : &*argument;
}

void Substitute(Json& value, const Json& arguments) {
    if (!value.is_structured()) return;
    for (auto part = value.begin(); part != value.end();) {
        const Json* argument = ArgumentFor(*part, arguments);
        if (!argument) {
            Substitute(*part++, arguments);
        } else if (argument->is_null()) {
            // A null argument drops the member altogether. Left as null, it would make Overlay
            // delete the base's value instead of keeping it.
            part = value.erase(part);
        } else {
            *part++ = *argument;
        }
    }
}

void ApplyArguments(Json& object, const Json& arguments) {
    // The declared parameters hold the defaults, and arguments replace them. With "params"
    // {"icon": null} and no argument, a member "$icon" vanishes; with the argument "star" it
    // becomes "star".
    Json parameters = Take(object, "params");
    for (const auto& [name, value] : arguments.items()) {
        if (!parameters.contains(name)) throw DataError("there is no parameter " + name);
        parameters[name] = value;
    }
    if (!parameters.empty()) Substitute(object, parameters);
}

std::string NameOf(const Json& object) {
    const auto name = Data(object).Find("name");
    return name ? name->AsText() : "";
}

Json* FindChild(Json& object, std::string_view path) {
    // "Panel/Hint" looks for "Hint" in the first child called "Panel" and tries no second one. A
    // child without a name is never found, so it is always added.
    const std::string_view name = path.substr(0, path.find('/'));
    if (name.empty() || !object.contains("children")) return nullptr;
    for (Json& child : object["children"]) {
        if (NameOf(child) != name) continue;
        return name.size() == path.size() ? &child : FindChild(child, path.substr(name.size() + 1));
    }
    return nullptr;
}

/// The member for a component, renaming that of a base class if the object has one.
Json& ComponentMember(Json& object, const std::string& name) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || object.contains(name)) return object[name];
    // The object is rebuilt instead of having a member added and another erased, so the renamed
    // component keeps its place in the order and the fields it already had.
    Json renamed = Json::object();
    for (auto& [key, value] : object.items()) {
        const TypeInfo* present = TypeInfo::Find(key);
        renamed[present && type->IsA(*present) ? name : key] = std::move(value);
    }
    object = std::move(renamed);
    return object[name];
}

void Overlay(Json& base, Json& changes);

void OverlayChildren(Json& base, Json& children) {
    // New children wait until the loop is done. Otherwise a second new child of the same name
    // would change the first instead of joining it.
    Json added = Json::array();
    for (Json& child : children) {
        const std::string path = NameOf(child);
        if (Json* existing = FindChild(base, path)) {
            // The name served as a path here; left in, it would rename the child to something like
            // "Panel/Hint".
            child.erase("name");
            Overlay(*existing, child);
        } else if (path.find('/') == std::string::npos) {
            added.push_back(std::move(child));
        } else {
            throw DataError("there is no child " + path + " to change");
        }
    }
    for (Json& child : added) base["children"].push_back(std::move(child));
}

void Overlay(Json& base, Json& changes) {
    for (auto& [key, value] : changes.items()) {
        if (key == "children") {
            OverlayChildren(base, value);
        } else if (value.is_null()) {
            // Null in the changes removes what the base has.
            base.erase(key);
        } else {
            // Records merge field by field, while lists and plain values are replaced whole:
            // {"size": [3, 4]} over {"size": [1, 2], "color": "#ffffff"} changes the size and
            // keeps the colour.
            ComponentMember(base, key).merge_patch(value);
        }
    }
}

void Expand(Json& object, const Json& arguments, const Library& library, int chain) {
    if (!object.is_object()) Data(object).Expected("an object");
    if (chain > kLongestChain) throw DataError("templates extend each other in a circle");
    ApplyArguments(object, arguments);
    if (object.contains("children")) {
        Json& children = object["children"];
        for (std::size_t i = 0; i < Data(children).Size(); ++i) {
            // Children keep the count of their parent, since nesting is not extending. Their
            // parameters get only defaults here, as arguments go to a base.
            Within(NameOf(children[i]), [&] { Expand(children[i], Json::object(), library, chain); });
        }
    }

    const Json basePath = Take(object, "extends");
    if (basePath.is_null()) return;
    const std::string& path = Data(basePath).AsText();
    // Document parses the file anew on each call, so its result can be moved from and changed.
    Json base = std::move(*library.Document(path));
    Within(path + ".json", [&] { Expand(base, Take(object, "args"), library, chain + 1); });
    // The base's name must not reach the object, which keeps its own name or stays without one.
    base.erase("name");
    Overlay(base, object);
    object = std::move(base);
}

}  // namespace

void ExpandTemplate(Json& object, const Library& library) { Expand(object, Json::object(), library, 0); }

}  // namespace engine
