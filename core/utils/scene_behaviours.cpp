/*
 * Small independent behaviours that are set up through described fields and attached to scene
 * objects. Some change a picture or text frame by frame or in a routine, while others react to a
 * touch, a key, a toggle or an animation clip. They share no state with each other; each works on
 * its own object or on the references it was given.
 */
#include "core/utils/scene_behaviours.h"

#include "core/text/localization_service.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {
namespace {

/// Nothing for a value of none of these types.
template <class First, class... Others>
std::optional<std::string> Printed(const std::any& value) {
    // The cast needs the exact type held, with no conversion, so the types are tried one after
    // another until one matches.
    if (const auto* typed = std::any_cast<First>(&value)) return fmt::format("{}", *typed);
    if constexpr (sizeof...(Others) > 0) return Printed<Others...>(value);
    return std::nullopt;
}

}  // namespace

void RollingTextFade::Describe(Type<RollingTextFade>& type) {
    type.Field("FadeSpeed", &RollingTextFade::FadeSpeed)
        .Field("RolloverCharacterSpread", &RollingTextFade::RolloverCharacterSpread)
        .Field("ColorTint", &RollingTextFade::ColorTint)
        .Field("InitalWaitTime", &RollingTextFade::InitalWaitTime);
}

Routine RollingTextFade::Roll() {
    const Ref<Text> text = object().Get<Text>();
    // At least 1, because the fade divides by it.
    const int spread = std::clamp(RolloverCharacterSpread, 1, 255);
    text->letterColor = nullptr;
    co_await Seconds(InitalWaitTime);
    for (;;) {
        // Runs until the last letter is fully gone: with 5 letters and a spread of 10, `front`
        // ends at 14, which is 10 past index 4. The length is read again at every step, so a
        // changed text is followed.
        for (int front = 1; front < std::ssize(text->Shown()) + spread; ++front) {
            // Captures by value, since the text keeps this function after the step that made it.
            text->letterColor = [front, spread, tint = ColorTint](int index, Color color) {
                // Letters behind the front fade by their distance from it: with `front` 5 and a
                // spread of 10, index 4 keeps 0.9 and index 0 keeps 0.5. Letters at or past the
                // front keep their colour.
                return index < front ? (color * tint).Faded(Clamp01(1 - float(front - index) / spread)) : color;
            };
            // A higher speed shortens the step: 1 waits 0.24 seconds, 20 waits 0.05, and 25 leaves
            // no wait.
            co_await Seconds(0.25f - 0.01f * FadeSpeed);
        }
        co_await Seconds(1);
        text->letterColor = nullptr;
        co_await Seconds(1);
    }
}

void BackgroundScroller::Describe(Type<BackgroundScroller>& type) {
    type.Field("_img", &BackgroundScroller::_img)
        .Field("_x", &BackgroundScroller::_x)
        .Field("_y", &BackgroundScroller::_y);
}

// Scaled by the frame's length, so the speed does not depend on the frame rate.
void BackgroundScroller::OnUpdate() { _img->tileOffset += Vec2{_x, _y} * Time::Delta(); }

void TouchAndDisableObj::Describe(Type<TouchAndDisableObj>& type) {
    type.Field("DisableObjectAfterTime", &TouchAndDisableObj::DisableObjectAfterTime)
        .Field("RestrictTouchTimeToDisable", &TouchAndDisableObj::RestrictTouchTimeToDisable);
}

// Starts the period in which touches are ignored, afresh each time the object is enabled.
void TouchAndDisableObj::OnEnable() { acceptsFrom_ = Time::Now() + RestrictTouchTimeToDisable; }

void TouchAndDisableObj::OnUpdate() {
    // The exchange comes last so that a touch made too early does not use up the single chance.
    // The flag is not reset on enabling, so an object that is shown again ignores touches.
    if (!Input::PointerWentDown() || !Time::HasReached(acceptsFrom_) || std::exchange(wasTouched_, true)) return;
    CallAfter(DisableObjectAfterTime, [this] { object().SetActive(false); });
}

void SwitchButton::Describe(Type<SwitchButton>& type) {
    type.Field("sw", &SwitchButton::sw)
        .Field("switchOn", &SwitchButton::switchOn)
        .Field("switchOff", &SwitchButton::switchOff);
}

void SwitchButton::OnCreate() {
    object().Get<Toggle>()->OnValueChanged.Subscribe(this, [this](bool on) {
        // Stored before the calls, so that they find the new state in `sw`.
        sw = on;
        on ? switchOn() : switchOff();
    });
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field("speed", &Rotate::speed).Field("yRotataion", &Rotate::yRotataion);
}

void Rotate::OnFixedUpdate() {
    // The remainder keeps the angle within one turn, so it cannot grow until small steps are lost
    // to rounding.
    yRotataion = std::fmod(yRotataion + speed, 360.f);
    // The cosine is the width seen from the front: 60 degrees gives half, 90 gives none, and 180
    // gives -1, the mirrored picture.
    object().jolt.scale.x = std::cos(Radians(yRotataion));
}

void JumpScript::Describe(Type<JumpScript>& type) {
    type.Field("jumpForce", &JumpScript::jumpForce)
        .Field("shockWave", &JumpScript::shockWave)
        .Field("swPositionOffset", &JumpScript::swPositionOffset);
}

void JumpScript::OnUpdate() {
    if (!Input::KeyWentDown(Key::Space)) return;
    // Adds the speed that the force would give a body of unit mass in one fixed step, on top of
    // its present vertical speed.
    object().Get<RigidBody>()->velocity.y += jumpForce * Time::kFixedStep;
    Instantiate(*shockWave)->SetPosition(object().Position() + swPositionOffset);
}

void ControlLayerBehaviour::Layer::Describe(Type<Layer>& type) {
    type.Field("layerID", &Layer::layerID).Field("enable", &Layer::enable);
}

void ControlLayerBehaviour::Describe(Type<ControlLayerBehaviour>& type) {
    type.Field("clip", &ControlLayerBehaviour::clip).Field("layers", &ControlLayerBehaviour::layers);
}

void ControlLayerBehaviour::OnCreate() {
    const Ref<Animator> animator = object().Get<Animator>();
    animator->OnClipStarted.Subscribe(this, [this, animator](const std::string& started) {
        if (started != clip) return;
        // Layers that are not listed keep their weight.
        for (const Layer& layer : layers) animator->SetLayerWeight(layer.layerID, layer.enable ? 1 : 0);
    });
}

void ValueFromProperty::Describe(Type<ValueFromProperty>& type) {
    type.Field("instanceObject", &ValueFromProperty::instanceObject)
        .Field("propertyPath", &ValueFromProperty::propertyPath);
}

void ValueFromProperty::OnStart() {
    const std::size_t dot = propertyPath.find('.');
    // The part before the first dot names the component's type and the rest is the path within it:
    // "HudController.Coins.value" splits into "HudController" and "Coins.value".
    const TypeInfo* type = TypeInfo::Find(propertyPath.substr(0, dot));
    Component* owner = type ? instanceObject->Get(*type) : nullptr;
    // An unknown type or a component that the object lacks leaves this empty, which ends in the
    // error below, as does a value of a type not listed there.
    const std::any value = owner ? owner->type().Get(owner->Whole(), propertyPath.substr(dot + 1)) : std::any();
    const std::optional<std::string> shown = Printed<int, float, bool, std::string>(value);
    if (!shown) throw DataError("Properties path is not correct");
    extraText = Translate("level");
    object().Get<Text>()->SetText(extraText + " " + *shown);
}

}  // namespace Corvella::Scripts
