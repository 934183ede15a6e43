#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/type_info.h"

namespace engine {

class Object;

/// Calls that a content file binds to a button, a signal or an event: one text or a list of them.
///
///     "PlayMenu::StartLevel"                       the nearest PlayMenu: above, else below, else in the scene
///     "DecorOptionPanel::DecorOptionChecked(2)"    with a number, true, false or a bare text as argument
///     "Panel/Hint -> Object::SetActive(false)"     on a named object
class Action {
public:
    /// `given` goes to the calls that name no argument of their own.
    void operator()(const Argument& given = {}) const;

    /// The first call, as "Class::Operation".
    std::string Name() const;

    void RedirectReferences(const Counterparts& counterparts);
    friend void Read(const Data& data, Action& action);

private:
    struct Call {
        Ref<Object> origin;
        const TypeInfo* type = nullptr;
        std::string operation;
        Argument argument;

        static Call Parse(const Data& data);
        void Run(const Argument& given) const;
    };

    std::vector<Call> calls_;
};

}  // namespace engine
