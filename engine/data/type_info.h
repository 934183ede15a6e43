#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

class Component;
class Counterparts;
class Data;

template <class T>
class Type;

/// What data can pass to an operation.
using Argument = std::variant<std::monostate, bool, double, std::string>;

/// The fields and operations of a class, as its `Describe` lists them. `self` is always an instance of that class.
class TypeInfo {
public:
    struct Field {
        std::string_view name;
        std::function<void(void* self, const Data&)> read;
        std::function<void(void* self, const void* original, const Counterparts&)> copy;
        std::function<std::any(const void* self)> get;
        std::any (*getWithin)(const std::any& value, std::string_view path);
    };

    struct Operation {
        std::string_view name;
        std::function<bool(const Argument&)> accepts;
        std::function<void(void* self, const Argument&)> call;
    };

    explicit TypeInfo(const std::type_info& type);

    /// The component class of that name, or null.
    static const TypeInfo* Find(std::string_view name);
    static void Register(const TypeInfo& type);

    const std::string& Name() const { return name_; }
    bool IsA(const TypeInfo& other) const;

    void Read(void* self, const Data& data) const;
    void Copy(void* self, const void* original, const Counterparts& counterparts) const;
    /// The value of a field; empty when there is none of that name. Dots lead on through records and components.
    std::any Get(const void* self, std::string_view path) const;
    const Operation* FindOperation(std::string_view name) const;
    /// Throws when there is no such operation or it cannot take the argument.
    void Call(void* self, std::string_view operation, const Argument& argument) const;

    /// Set for component classes that can be made.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// Which per-frame callbacks a component class overrides: the others are never called.
    bool updates = false, updatesFixed = false, updatesLate = false;

private:
    template <class T>
    friend class Type;

    std::string name_;
    const TypeInfo* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;

    template <class Member>
    const Member* Lookup(std::vector<Member> TypeInfo::*members, std::string_view name, void*& self) const;
};

}  // namespace engine
