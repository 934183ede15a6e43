#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/data.h"

namespace engine {

class Component;

/// Turns the JSON of a scene or template into objects. A member whose key starts with a capital is a component.
class TemplateReader {
public:
    explicit TemplateReader(Library& library) : library_(library) {}

    /// First step: the objects, with blank components. The JSON must outlive the reader.
    std::unique_ptr<Object> Build(const Json& json, std::string name);
    /// Second step, now that everything a field can refer to exists.
    void ReadFields();

private:
    struct Unread {
        Component* component;
        Data fields;
    };

    void ReadMember(Object& object, const std::string& key, const Data& value);
    void AddComponent(Object& object, const std::string& typeName, const Data& fields);
    std::unique_ptr<Object> BuildObject(const Data& data, std::string name);

    Library& library_;
    std::vector<Unread> unread_;
    int objects_ = 0;
};

}  // namespace engine
