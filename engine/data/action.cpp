/*
 * Turns texts from content into bound calls and runs them on objects in the scene. Parsing settles
 * the origin object, the class, the operation and the argument, and rejects what does not fit, so
 * a wrong name fails on reading and not on a click. The component that receives a call is not
 * stored: it is searched for from the origin at each run. When a tree is copied, the origins have
 * to be redirected, or the copy would go on calling into the original.
 */
#include "engine/data/action.h"

#include <charconv>

#include "engine/base/guard.h"
#include "engine/data/type.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The number must use up the whole text: "2" becomes a number, while "2x" stays a text. An empty
// text is no number either and stays an empty text.
Argument ParseArgument(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return number;
    return std::string(text);
}

/// Removes and returns what stands before the separator; nothing when there is no separator.
std::optional<std::string_view> TakeUntil(std::string_view& text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view head = text.substr(0, at);
    text.remove_prefix(at + separator.size());
    return head;
}

// The origin and its parents come first, then what lies below the origin, and the whole scene only
// as a last resort, so a nearby component wins over a distant one.
Component* NearestOfType(Object& origin, const TypeInfo& type) {
    for (Object* object = &origin; object; object = object->Parent()) {
        if (Component* component = object->Get(type)) return component;
    }
    const auto carries = [&type](Object& object) { return object.Get(type) != nullptr; };
    Object* holder = origin.FindIf(carries);
    if (!holder) holder = World::Get().Root().FindIf(carries);
    return holder ? holder->Get(type) : nullptr;
}

}  // namespace

Action::Call Action::Call::Parse(const Data& data) {
    std::string_view text = data.AsText();
    Call call{.origin = data.origin()};
    const auto target = TakeUntil(text, " -> ");
    // For "Panel/Hint -> Object::SetActive(false)" the target is "Panel/Hint", and the text left
    // over is "Object::SetActive(false)".
    if (target && call.origin) call.origin = call.origin->FindNearest(*target);
    if (!call.origin) data.Expected("a call on an existing object");

    const std::string_view typeName = TakeUntil(text, "::").value_or("");
    call.type = typeName == "Object" ? &TypeOf<Object>() : TypeInfo::Find(typeName);
    if (!call.type) data.Expected("Class::Operation of a known class");
    // A named object must carry the class itself. Without a target the check has to wait for Run,
    // since the component may sit elsewhere in the scene.
    if (target && typeName != "Object" && !call.origin->Get(*call.type)) data.Expected("an object of that class");

    // After the name is taken from "SetActive(false)" the text is "false)", so the last character
    // is cut off before the argument is parsed.
    const auto name = text.ends_with(')') ? TakeUntil(text, "(") : std::nullopt;
    call.operation = name.value_or(text);
    if (name) call.argument = ParseArgument(text.substr(0, text.size() - 1));
    const TypeInfo::Operation* operation = call.type->FindOperation(call.operation);
    if (!operation) data.Expected("an operation that the class describes");
    if (name && !operation->accepts(call.argument)) data.Expected("an argument that the operation takes");
    return call;
}

void Action::Call::Run(const Argument& given) const {
    if (!origin) return;
    // An argument written in the content wins over the one that the caller gives; monostate stands
    // for none written.
    const Argument& passed = std::holds_alternative<std::monostate>(argument) ? given : argument;
    if (type == &TypeOf<Object>()) return type->Call(origin.get(), operation, passed);

    Component* target = NearestOfType(*origin, *type);
    if (!target) throw DataError(origin->Path() + " finds no " + type->Name() + " to call " + operation + " on");
    target->Invoke(operation, passed);
}

void Action::operator()(const Argument& given) const {
    for (const Call& call : calls_) Guard([&] { call.Run(given); });
}

std::string Action::Name() const {
    return calls_.empty() ? "" : calls_.front().type->Name() + "::" + calls_.front().operation;
}

// Origins outside the copied tree have no counterpart and stay as they are.
void Action::RedirectReferences(const Counterparts& counterparts) {
    for (Call& call : calls_) counterparts.Redirect(call.origin);
}

// Null leaves the action without calls. Anything else that is neither a text nor a list fails in
// Size.
void Read(const Data& data, Action& action) {
    action.calls_.clear();
    if (data.IsText()) {
        action.calls_.push_back(Action::Call::Parse(data));
    } else if (!data.IsNull()) {
        for (std::size_t i = 0; i < data.Size(); ++i) action.calls_.push_back(Action::Call::Parse(data[i]));
    }
}

}  // namespace engine
