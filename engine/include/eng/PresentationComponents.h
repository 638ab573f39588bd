#pragma once

namespace eng
{

class ComponentRegistry;

/// Registers the rendering, audio and UI components and their scene-data
/// fields: Camera, CameraShake, Light, Environment, MeshRenderer,
/// ParticleSystem, LineRenderer, SoundEmitter, UiCanvas, WorldCanvas, Panel,
/// Label, Button, Toggle, Slider, FilledImage, HealthBar, UiAnimator,
/// OnScreenJoystick, VirtualButton, DragArea.
void RegisterPresentationComponents(ComponentRegistry& registry);

} // namespace eng
