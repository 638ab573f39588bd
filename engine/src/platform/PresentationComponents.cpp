/*
 * Tells the component registry about the camera, light, mesh, particle, sound and UI components.
 * Each type is registered under a text name, followed by its fields as pairs of a name and a
 * pointer to the member. UI types add the fields of UiElement through Inherits and then list their
 * own. The function keeps no state; everything it sets up lives in the registry passed in.
 */
#include "eng/PresentationComponents.h"

#include "eng/Camera.h"
#include "eng/CameraShake.h"
#include "eng/ComponentRegistry.h"
#include "eng/HealthBar.h"
#include "eng/Light.h"
#include "eng/LineRenderer.h"
#include "eng/MeshRenderer.h"
#include "eng/ParticleSystem.h"
#include "eng/PresentationFields.h"
#include "eng/SoundEmitter.h"
#include "eng/UiPanel.h"
#include "eng/UiTouch.h"

namespace eng
{

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// was, while changing a string changes the name the registry knows. A member without a Field line
// is not registered here, so a new setting needs its own line.
void RegisterPresentationComponents(ComponentRegistry& registry)
{
	registry.Register<Camera>("Camera")
	    .Field("fieldOfView", &Camera::fieldOfView)
	    .Field("nearClip", &Camera::nearClip)
	    .Field("farClip", &Camera::farClip);
	// Takes the shake's length and frequency; no strength is registered for it here.
	registry.Register<CameraShake>("CameraShake")
	    .Field("duration", &CameraShake::duration)
	    .Field("frequency", &CameraShake::frequency);
	registry.Register<Light>("Light")
	    .Field("color", &Light::color)
	    .Field("intensity", &Light::intensity)
	    .Field("castShadows", &Light::castShadows)
	    .Field("shadowRange", &Light::shadowRange);
	// Sky, ambient light and fog sit together in one component, apart from the Light above. The
	// fog switch is a field of its own beside the start and end distances.
	registry.Register<Environment>("Environment")
	    .Field("skyTopColor", &Environment::skyTopColor)
	    .Field("skyHorizonColor", &Environment::skyHorizonColor)
	    .Field("groundColor", &Environment::groundColor)
	    .Field("ambientIntensity", &Environment::ambientIntensity)
	    .Field("fog", &Environment::fog)
	    .Field("fogStart", &Environment::fogStart)
	    .Field("fogEnd", &Environment::fogEnd);
	// The shapes and the material belong to the renderer, and castShadows exists here as well as
	// on Light, as two separate fields.
	registry.Register<MeshRenderer>("MeshRenderer")
	    .Field("shapes", &MeshRenderer::shapes)
	    .Field("material", &MeshRenderer::material)
	    .Field("castShadows", &MeshRenderer::castShadows);
	// Ranges are registered as two plain fields, such as minSpeed and maxSpeed. Nothing here
	// checks that the lower one is not above the upper, nor that burstCount and emissionRate suit
	// each other.
	registry.Register<ParticleSystem>("ParticleSystem")
	    .Field("playOnStart", &ParticleSystem::playOnStart)
	    .Field("duration", &ParticleSystem::duration)
	    .Field("looping", &ParticleSystem::looping)
	    .Field("burstCount", &ParticleSystem::burstCount)
	    .Field("emissionRate", &ParticleSystem::emissionRate)
	    .Field("direction", &ParticleSystem::direction)
	    .Field("spreadDegrees", &ParticleSystem::spreadDegrees)
	    .Field("emitRadius", &ParticleSystem::emitRadius)
	    .Field("minLifetime", &ParticleSystem::minLifetime)
	    .Field("maxLifetime", &ParticleSystem::maxLifetime)
	    .Field("minSpeed", &ParticleSystem::minSpeed)
	    .Field("maxSpeed", &ParticleSystem::maxSpeed)
	    .Field("minSize", &ParticleSystem::minSize)
	    .Field("maxSize", &ParticleSystem::maxSize)
	    .Field("endSize", &ParticleSystem::endSize)
	    .Field("startColor", &ParticleSystem::startColor)
	    .Field("endColor", &ParticleSystem::endColor)
	    .Field("gravityModifier", &ParticleSystem::gravityModifier)
	    .Field("drag", &ParticleSystem::drag)
	    .Field("additive", &ParticleSystem::additive)
	    .Field("worldSpace", &ParticleSystem::worldSpace)
	    .Field("collide", &ParticleSystem::collide)
	    .Field("collidesWith", &ParticleSystem::collidesWith)
	    .Field("bounce", &ParticleSystem::bounce)
	    .Field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
	    .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
	// useWorldSpace belongs with positions: a change to one has to be weighed against the other.
	registry.Register<LineRenderer>("LineRenderer")
	    .Field("positions", &LineRenderer::positions)
	    .Field("useWorldSpace", &LineRenderer::useWorldSpace)
	    .Field("loop", &LineRenderer::loop)
	    .Field("width", &LineRenderer::width)
	    .Field("color", &LineRenderer::color);

	// The emitter is registered here as data; the AudioSystem that goes with it is added to scenes
	// by InstallPresentationSystems.
	registry.Register<SoundEmitter>("SoundEmitter")
	    .Field("clip", &SoundEmitter::clip)
	    .Field("volume", &SoundEmitter::volume)
	    .Field("loop", &SoundEmitter::loop)
	    .Field("playOnStart", &SoundEmitter::playOnStart)
	    .Field("spatial", &SoundEmitter::spatial)
	    .Field("ignoreListenerVolume", &SoundEmitter::ignoreListenerVolume)
	    .Field("minDistance", &SoundEmitter::minDistance);

	// sortOrder is the field HouseAds sets on its overlay canvas to place it among the others.
	registry.Register<UiCanvas>("UiCanvas")
	    .Field("referenceHeight", &UiCanvas::referenceHeight)
	    .Field("sortOrder", &UiCanvas::sortOrder);
	// Does not inherit from UiCanvas, so it registers its own referenceHeight and has no
	// sortOrder.
	registry.Register<WorldCanvas>("WorldCanvas").Field("referenceHeight", &WorldCanvas::referenceHeight);
	// The layout fields shared by the types below that name UiElement in Inherits. Position is an
	// offset from the anchor: with anchor and pivot both {1, 1}, a position of {-24, -24} puts the
	// element's top right corner 24 units in from that of its parent.
	registry.Register<UiElement>("UiElement")
	    .Field("anchor", &UiElement::anchor)
	    .Field("pivot", &UiElement::pivot)
	    .Field("position", &UiElement::position)
	    .Field("size", &UiElement::size)
	    .Field("stretch", &UiElement::stretch);
	// interactable also governs the controls inside the panel, which is how an interstitial holds
	// back its close button.
	registry.Register<Panel>("Panel")
	    .Inherits<UiElement>()
	    .Field("alpha", &Panel::alpha)
	    .Field("interactable", &Panel::interactable)
	    .Field("blocksPointer", &Panel::blocksPointer)
	    .Field("background", &Panel::background)
	    .Field("border", &Panel::border)
	    .Field("borderWidth", &Panel::borderWidth)
	    .Field("rounding", &Panel::rounding);
	registry.Register<Label>("Label")
	    .Inherits<UiElement>()
	    .Field("text", &Label::text)
	    .Field("fontSize", &Label::fontSize)
	    .Field("color", &Label::color)
	    .Field("align", &Label::align);
	// The name onClick stands for onClickBindings, not for the onClick list to which code such as
	// HouseAds adds its callbacks. The two are separate members.
	registry.Register<Button>("Button")
	    .Inherits<UiElement>()
	    .Field("text", &Button::text)
	    .Field("interactable", &Button::interactable)
	    .Field("fontSize", &Button::fontSize)
	    .Field("color", &Button::color)
	    .Field("textColor", &Button::textColor)
	    .Field("rounding", &Button::rounding)
	    .Field("onClick", &Button::onClickBindings);
	// As with Button, onValueChanged names the bindings member.
	registry.Register<Toggle>("Toggle")
	    .Inherits<UiElement>()
	    .Field("text", &Toggle::text)
	    .Field("fontSize", &Toggle::fontSize)
	    .Field("isOn", &Toggle::isOn)
	    .Field("group", &Toggle::group)
	    .Field("onValueChanged", &Toggle::onValueChangedBindings);
	// The limits and the value are independent fields, and no range check is made at this point.
	registry.Register<Slider>("Slider")
	    .Inherits<UiElement>()
	    .Field("minValue", &Slider::minValue)
	    .Field("maxValue", &Slider::maxValue)
	    .Field("value", &Slider::value)
	    .Field("onValueChanged", &Slider::onValueChangedBindings);
	// fillAmount is a share of the whole: the rewarded video moves it from 0 towards 1 as elapsed
	// time over full length.
	registry.Register<FilledImage>("FilledImage")
	    .Inherits<UiElement>()
	    .Field("fillAmount", &FilledImage::fillAmount)
	    .Field("color", &FilledImage::color)
	    .Field("background", &FilledImage::background)
	    .Field("rounding", &FilledImage::rounding);
	// Registers looks and timing alone. The health shown is not among the fields, so it has to
	// reach the bar another way.
	registry.Register<HealthBar>("HealthBar")
	    .Inherits<UiElement>()
	    .Field("fillColor", &HealthBar::fillColor)
	    .Field("lowColor", &HealthBar::lowColor)
	    .Field("damageColor", &HealthBar::damageColor)
	    .Field("background", &HealthBar::background)
	    .Field("damageDelay", &HealthBar::damageDelay)
	    .Field("drainSpeed", &HealthBar::drainSpeed);
	// Has no Inherits, so it gets none of the layout fields.
	registry.Register<UiAnimator>("UiAnimator").Field("states", &UiAnimator::states);
	registry.Register<OnScreenJoystick>("OnScreenJoystick")
	    .Inherits<UiElement>()
	    .Field("deadZone", &OnScreenJoystick::deadZone);
	// Shares text and fontSize with Button by name only; it inherits from UiElement, so Button's
	// colours and click bindings are not registered for it.
	registry.Register<VirtualButton>("VirtualButton")
	    .Inherits<UiElement>()
	    .Field("text", &VirtualButton::text)
	    .Field("fontSize", &VirtualButton::fontSize);
	// Adds no fields of its own, yet still needs registering for its name and the inherited layout
	// to be known.
	registry.Register<DragArea>("DragArea").Inherits<UiElement>();
}

} // namespace eng
