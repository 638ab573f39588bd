#pragma once

#include "eng/UiActions.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace Rukkus
{

/// What a control's value means to an operation taking one argument: a
/// toggle passes its new state, a slider its value, a binding its own
/// argument as a whole number.
template <class Arg> Arg UiArgument(const eng::UiValue& value);
template <> inline bool UiArgument<bool>(const eng::UiValue& value) { return value.boolValue; }
template <> inline float UiArgument<float>(const eng::UiValue& value) { return value.number; }
template <> inline int UiArgument<int>(const eng::UiValue& value) { return static_cast<int>(value.number); }

/// Binds "Type.Operation" for each operation of the table, so that scene data
/// may bind controls to them. Arg is empty for operations without an argument,
/// else the one argument's type (bool, float or int); name it, since the
/// table's braces do not let the compiler find it:
/// `RegisterUiActions<T, bool>("T", {{"Show", &T::Show}})`.
template <class T, class... Arg>
void RegisterUiActions(const std::string& type,
                       std::initializer_list<std::pair<const char*, void (T::*)(Arg...)>> operations)
{
	static_assert(sizeof...(Arg) <= 1, "an operation a control calls takes at most one argument");
	for (const auto& [name, operation] : operations)
		eng::UiActions::Register<T>(type + "." + name,
		                            std::function<void(T&, const eng::UiValue&)>(
		                                [operation](T& target, [[maybe_unused]] const eng::UiValue& value)
		                                { (target.*operation)(UiArgument<Arg>(value)...); }));
}

} // namespace Rukkus
