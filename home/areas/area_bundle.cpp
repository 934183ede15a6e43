/*
 * Opens a zip held in memory as a library limited to the listed components, then checks its entry
 * list, its checksums and its template, in that order. A failed check throws out of the
 * constructor, so a finished AreaBundle has passed them all.
 */
#include "home/areas/area_bundle.h"

#include "home/areas/my_area_controller.h"
#include "platform/archive.h"

namespace Corvella::Scripts {
namespace {

Library::Restrictions AreaRestrictions() {
    return {.components = {"SpriteRenderer", "MyAreaController", "OptionsIconController", "OldItemController",
                           "DecorationItemController", "DecorationTaskIconLocation", "TouchMask"}};
}

void Require(bool condition, const std::string& fault) {
    if (!condition) throw DataError(fault);
}

}  // namespace

AreaBundle::AreaBundle(std::string zip, const std::string& name)
    : library_(platform::OpenZip(std::move(zip), name), AreaRestrictions()) {
    const std::vector<std::string> entries = library_.archive().List("");
    Require(!entries.empty() && entries.front() == name + ".json", "the bundle does not begin with " + name);
    // Further documents could be named as templates, each with an allowance of objects of its own.
    const auto documents = std::ranges::count_if(entries, [](const auto& entry) { return entry.ends_with(".json"); });
    // The template and one other .json entry pass; a third throws.
    Require(documents <= 2, "the bundle holds more than a template and an index of pictures");
    for (const std::string& entry : entries) library_.ReadFile(entry);  // Reading tests the checksum.

    firstAsset_ = library_.Template(name);
    const auto area = firstAsset_->Get<MyAreaController>();
    const auto icons = firstAsset_->Get<OptionsIconController>();
    // The null tests come before the member reads, because either component may be absent from the
    // template.
    Require(area && area->DecorationTodoIconRoot && icons && icons->NewObjectParent, name + " is not an area");
}

}  // namespace Corvella::Scripts
