/*
 * Keeps one table of named actions for the whole program and runs a binding by finding its action
 * and handing it the target object.
 */
#include "eng/UiActions.h"

#include "eng/ReadableText.h"

#include <cstdio>
#include <map>

namespace eng
{

namespace
{

std::map<std::string, UiActions::Action, std::less<>>& Actions()
{
	// Built on first use, so registration from another file's static initialiser works. The
	// transparent comparator lets a string_view be looked up directly.
	static std::map<std::string, UiActions::Action, std::less<>> actions;
	return actions;
}

} // namespace

// Registering a name again replaces the earlier action.
void UiActions::Register(std::string name, Action action) { Actions()[std::move(name)] = std::move(action); }

bool UiActions::IsRegistered(std::string_view name) { return Actions().find(name) != Actions().end(); }

bool UiActions::Invoke(const UiBinding& binding, const UiValue& controlValue)
{
	const auto it = Actions().find(binding.action);
	SceneObject* target = binding.target.Get();
	if (it == Actions().end() || target == nullptr)
	{
		std::fprintf(stderr, "ui: binding to '%s' skipped: %s\n", ReadableText(binding.action).c_str(),
		             target == nullptr ? "its target is gone" : "no such action");
		return false;
	}
	// Copy: the action may register others or destroy the target.
	const Action action = it->second;
	// An argument set on the binding wins over the control's own value.
	action(*target, binding.argument.kind != UiValue::EKind::None ? binding.argument : controlValue);
	return true;
}

} // namespace eng
