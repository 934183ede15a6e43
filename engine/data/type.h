#pragma once

#include <tuple>
#include <type_traits>

#include "engine/data/counterparts.h"
#include "engine/data/read.h"
#include "engine/data/type_info.h"
#include "engine/scene/component.h"

namespace engine {

/// A field of the record that `held` is, or of the component that it refers to.
template <class Value>
std::any GetWithin([[maybe_unused]] const std::any& held, [[maybe_unused]] std::string_view path) {
    if constexpr (Described<Value>) {
        return TypeOf<Value>().Get(std::any_cast<Value>(&held), path);
    } else if constexpr (std::is_convertible_v<Value, Component*>) {
        if (Component* component = std::any_cast<Value>(held)) return component->type().Get(component->Whole(), path);
    }
    return {};
}

/// What a class fills in to describe itself. The one description serves loading, copying, reading a field by name,
/// bindings and calls by name.
template <class T>
class Type {
public:
    /// Takes over the fields and operations of a base class.
    template <class Base>
    Type& Extends() {
        info_.base_ = &TypeOf<Base>();
        info_.toBase_ = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        return *this;
    }

    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        info_.fields_.push_back({
            name,
            [member](void* self, const Data& data) { Read(data, static_cast<T*>(self)->*member); },
            [member](void* self, const void* original, const Counterparts& counterparts) {
                Value& value = static_cast<T*>(self)->*member;
                value = static_cast<const T*>(original)->*member;
                counterparts.Redirect(value);
            },
            [member](const void* self) { return std::any(static_cast<const T*>(self)->*member); },
            GetWithin<Value>,
        });
        return *this;
    }

    /// A method with at most one parameter (a bool, number, enumeration or text). A routine is started.
    template <class Result, class Owner, class... Parameter>
    Type& Operation(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddOperation<Result, std::decay_t<Parameter>...>(name, method);
    }

    template <class Result, class Owner, class... Parameter>
    Type& Operation(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddOperation<Result, std::decay_t<Parameter>...>(name, method);
    }

    static TypeInfo Build() {
        Type type;
        type.DescribeAs(&T::Describe);
        if constexpr (std::is_base_of_v<Component, T>) type.DescribeComponent();
        return std::move(type.info_);
    }

private:
    void DescribeAs(void (*describe)(Type&)) { describe(*this); }

    /// A class without a description of its own has that of its base.
    template <class Base>
    void DescribeAs(void (*)(Type<Base>&)) {
        Extends<Base>();
    }

    void DescribeComponent() {
        using Inherited = void (Component::*)();
        if (!std::is_same_v<T, Component> && !info_.base_) Extends<Component>();
        if constexpr (std::is_default_constructible_v<T>) {
            info_.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        info_.updates = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
        info_.updatesFixed = !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
        info_.updatesLate = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    }

    template <class Value>
    static std::optional<Value> Convert(const Argument& argument) {
        if constexpr (std::is_same_v<Value, bool>) {
            if (auto* flag = std::get_if<bool>(&argument)) return *flag;
        } else if constexpr (std::is_arithmetic_v<Value>) {
            if (auto* number = std::get_if<double>(&argument)) return static_cast<Value>(*number);
        } else if (auto* text = std::get_if<std::string>(&argument)) {
            if constexpr (Enumeration<Value>) {
                return ParseEnum<Value>(*text);
            } else {
                return Value(*text);
            }
        }
        return std::nullopt;
    }

    template <class Result, class... Parameter, class Method>
    Type& AddOperation(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1, "data passes at most one argument");
        info_.operations_.push_back({
            name,
            []([[maybe_unused]] const Argument& argument) { return (Convert<Parameter>(argument).has_value() && ...); },
            [method](void* self, [[maybe_unused]] const Argument& argument) {
                T& target = *static_cast<T*>(self);
                if constexpr (std::is_same_v<Result, Routine>) {
                    target.StartRoutine((target.*method)(*Convert<Parameter>(argument)...));
                } else {
                    (target.*method)(*Convert<Parameter>(argument)...);
                }
            },
        });
        return *this;
    }

    TypeInfo info_{typeid(T)};
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

/// Lets content files name these component classes.
template <class... Components>
void RegisterComponents() {
    (TypeInfo::Register(TypeOf<Components>()), ...);
}

/// The described field of that name. Throws when a record or component has none of that type.
template <class Value, class T>
Value FieldOf(const T& owner, std::string_view name) {
    const std::any value = TypeOf<T>().Get(&owner, name);
    if (const auto* typed = std::any_cast<Value>(&value)) return *typed;
    throw DataError(TypeOf<T>().Name() + " has no field " + std::string(name) + " of the wanted type");
}

}  // namespace engine
