/*
 * Gives checked access to parsed JSON: each typed read tests the kind first and otherwise ends in
 * Expected, which throws a DataError quoting the value. A Data only points at its JSON, so the
 * document must outlive it and the parts taken from it. Parts inherit the library and the origin,
 * which lets a nested reference resolve like one at the top.
 */
#include "engine/data/data.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/resources.h"

namespace engine {

std::shared_ptr<Json> ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int kDeepest = 64;
        // This is no Json::exception, so it passes the handler below unchanged. The limit also
        // bounds code that walks a document recursively.
        if (depth > kDeepest) throw DataError("nested too deeply");
        return true;
    };
    try {
        return std::make_shared<Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

bool Data::IsNull() const { return json_->is_null(); }
bool Data::IsNumber() const { return json_->is_number(); }
bool Data::IsText() const { return json_->is_string(); }
bool Data::IsList() const { return json_->is_array(); }
bool Data::IsRecord() const { return json_->is_object(); }

bool Data::AsBool() const {
    if (!json_->is_boolean()) Expected("true or false");
    return json_->get<bool>();
}

int Data::AsInt() const {
    // The range is tested as a double, before a 64-bit number could be cut down to an int. A
    // number written as 2.0 is not an integer here and is refused.
    if (!json_->is_number_integer() || std::abs(json_->get<double>()) > std::numeric_limits<int>::max()) {
        Expected("a whole number");
    }
    return json_->get<int>();
}

float Data::AsFloat() const {
    constexpr double kLargest = 1e9;
    if (!IsNumber() || std::abs(json_->get<double>()) > kLargest) Expected("a number");
    return json_->get<float>();
}

const std::string& Data::AsText() const {
    if (!IsText()) Expected("a text");
    return json_->get_ref<const std::string&>();
}

std::size_t Data::Size() const {
    if (!IsList()) Expected("a list");
    return json_->size();
}

Data Data::operator[](std::size_t index) const {
    // Size also refuses anything that is not a list. Index 2 in a list of two reports "a list of
    // at least 3".
    if (index >= Size()) Expected("a list of at least " + std::to_string(index + 1));
    return Part((*json_)[index]);
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsRecord()) Expected("a record");
    const auto member = json_->find(std::string(key));
    // A missing key gives nothing, while a key with the value null gives a Data for which IsNull
    // holds.
    return member == json_->end() ? std::nullopt : std::optional(Part(*member));
}

void Data::ForEachMember(const std::function<void(const std::string&, const Data&)>& visit) const {
    if (!IsRecord()) Expected("a record");
    for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
        // Each level puts its key in front of an error from below, which builds up the path to the
        // value.
        Within(key, [&] { visit(key, Part(value)); });
    }
}

Library& Data::library() const { return library_ ? *library_ : Resources::Content(); }

void Data::Expected(std::string_view what) const {
    constexpr std::size_t kExcerpt = 60;
    // Escaping to ASCII means that the cut below cannot split a character, and replacing bad UTF-8
    // keeps dump from throwing an error of its own.
    const std::string found = json_->dump(-1, ' ', true, Json::error_handler_t::replace);
    throw DataError("expected " + std::string(what) + ", found " + found.substr(0, kExcerpt));
}

}  // namespace engine
