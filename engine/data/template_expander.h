#pragma once

#include "engine/data/data.h"

namespace engine {

/// Rewrites a template's JSON in place until no object in it extends another template.
///
/// An object with `"extends": "Ui/Button"` starts as that template, in which every value "$label" is replaced from
/// the object's `"args"`, or else from the template's `"params"`; an argument that is null drops the member. The
/// object's own members are then laid over it: components field by field (a derived class takes its base's place),
/// and children by name or by path ("Panel/Title"), new ones going last.
void ExpandTemplate(Json& object, const Library& library);

}  // namespace engine
