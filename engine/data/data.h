#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Library;
class Object;

using Json = nlohmann::ordered_json;

/// Content that cannot be used. The message leads from the file down to the value at fault.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `read`, putting `place` in front of the message of a `DataError` that it throws.
template <class Reader>
decltype(auto) Within(std::string_view place, Reader&& read) {
    try {
        return read();
    } catch (const DataError& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

/// Throws `DataError` on bad syntax or runaway nesting.
std::shared_ptr<Json> ParseJson(std::string_view text);

/// One value of a content file. Asking for it as the wrong kind throws `DataError`.
class Data {
public:
    /// `library` is where its pictures and templates come from; `origin` is where its object references start.
    explicit Data(const Json& json, Library* library = nullptr, Object* origin = nullptr)
        : json_(&json), library_(library), origin_(origin) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;

    /// The length of a list.
    std::size_t Size() const;
    Data operator[](std::size_t index) const;

    std::optional<Data> Find(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const Data& value)>& visit) const;

    Library& library() const;
    Object* origin() const { return origin_; }
    /// The same value, with its object references starting at another object.
    Data From(Object& origin) const { return Data(*json_, library_, &origin); }

    [[noreturn]] void Expected(std::string_view what) const;

private:
    Data Part(const Json& json) const { return Data(json, library_, origin_); }

    const Json* json_;
    Library* library_;
    Object* origin_;
};

}  // namespace engine
