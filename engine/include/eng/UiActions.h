#pragma once

#include "eng/Object.h"
#include "eng/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace eng
{

/// A value handed to a bound operation: from the binding's own argument in
/// the scene data, or else the control's value (a toggle's state, a slider's
/// value; nothing for a button).
struct UiValue
{
	enum class EKind
	{
		None,
		Bool,
		Number,
		Text,
	};
	EKind kind = EKind::None;
	bool boolValue = false;
	float number = 0.0f;
	std::string text;
};

/// A control's binding to an operation, from the scene data:
/// {"target": "Managers", "action": "MainMenuManager.OpenSetting", "argument": true}.
struct UiBinding
{
	Ref<SceneObject> target;
	std::string action;
	UiValue argument;
};

/// The operations scene data may bind controls to, registered by name.
class UiActions
{
public:
	using Action = std::function<void(SceneObject& target, const UiValue& argument)>;

	static void Register(std::string name, Action action);
	/// Registers an operation of the first component T on the target object.
	template <class T> static void Register(std::string name, std::function<void(T&, const UiValue&)> call)
	{
		Register(std::move(name),
		         [call](SceneObject& target, const UiValue& argument)
		         {
			         if (T* component = target.template GetComponent<T>())
				         call(*component, argument);
		         });
	}
	static bool IsRegistered(std::string_view name);
	/// Runs a binding with the control's value when the binding has none;
	/// false (and a log line) when the action or target is missing.
	static bool Invoke(const UiBinding& binding, const UiValue& controlValue);
};

} // namespace eng
