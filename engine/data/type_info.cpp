/*
 * Looks up, reads, copies and calls members of a class by name, using the tables that `Type` fills
 * in. `Lookup` is the core: it searches a class and then its bases, shifting the untyped `self`
 * pointer along, because each stored function casts it to the class that declared the member. The
 * registry is separate and serves only to find a component class by its name.
 */
#include "engine/data/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

#include "engine/data/data.h"

namespace engine {
namespace {

std::map<std::string_view, const TypeInfo*>& Registry() {
    // A local static is created on first use, so registration works even during static
    // initialization.
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

std::string UnqualifiedName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view full = name.get();
    // "engine::Camera" gives "Camera". Without a colon, npos + 1 wraps to 0 and the whole name
    // remains.
    return std::string(full.substr(full.find_last_of(':') + 1));
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : name_(UnqualifiedName(type)) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

// The map keeps a view of the name and a pointer, so `type` must outlive the registry's use, as
// the statics in `TypeOf` do. Registering a name again replaces the pointer.
void TypeInfo::Register(const TypeInfo& type) { Registry()[type.Name()] = &type; }

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base_ && base_->IsA(other)); }

/// Finds a member here or in a base class, moving `self` to the class that declares it.
template <class Member>
const Member* TypeInfo::Lookup(std::vector<Member> TypeInfo::*members, std::string_view name, void*& self) const {
    // The class's own members come first, so they hide members of the same name in a base.
    const auto found = std::ranges::find(this->*members, name, &Member::name);
    if (found != (this->*members).end()) return &*found;
    if (!base_) return nullptr;
    // A base part can lie at a different address within the object, so the pointer is converted at
    // each step up.
    self = toBase_(self);
    return base_->Lookup(members, name, self);
}

void TypeInfo::Read(void* self, const Data& data) const {
    data.ForEachMember([&](const std::string& key, const Data& value) {
        // `Lookup` moves this pointer, so each member has to start again from `self`.
        void* owner = self;
        const Field* field = Lookup(&TypeInfo::fields_, key, owner);
        if (!field) throw DataError(name_ + " has no such field");
        field->read(owner, value);
    });
}

void TypeInfo::Copy(void* self, const void* original, const Counterparts& counterparts) const {
    // Base fields go first. The `const_cast` only satisfies the signature of `toBase_`; the
    // original is not written to.
    if (base_) base_->Copy(toBase_(self), toBase_(const_cast<void*>(original)), counterparts);
    for (const Field& field : fields_) field.copy(self, original, counterparts);
}

std::any TypeInfo::Get(const void* self, std::string_view path) const {
    const std::size_t dot = path.find('.');
    void* owner = const_cast<void*>(self);
    const Field* field = Lookup(&TypeInfo::fields_, path.substr(0, dot), owner);
    if (!field) return {};
    // For "target.size", "target" is looked up here and its value handed on with "size" as the
    // remaining path. An unknown first name has already returned an empty value.
    return dot == path.npos ? field->get(owner) : field->getWithin(field->get(owner), path.substr(dot + 1));
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view name) const {
    // Only the description is wanted. Converting a null pointer to a base gives null again, so the
    // walk needs no instance.
    void* nobody = nullptr;
    return Lookup(&TypeInfo::operations_, name, nobody);
}

void TypeInfo::Call(void* self, std::string_view name, const Argument& argument) const {
    // `self` is passed by reference and afterwards points to the part that declares the operation,
    // as `call` expects.
    const Operation* operation = Lookup(&TypeInfo::operations_, name, self);
    if (!operation || !operation->accepts(argument)) {
        throw DataError(name_ + " has no operation " + std::string(name) + " that takes this argument");
    }
    operation->call(self, argument);
}

}  // namespace engine
