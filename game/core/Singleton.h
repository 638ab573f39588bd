#pragma once

#include "eng/Component.h"
#include "eng/Engine.h"
#include "eng/Object.h"
#include "eng/Scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Rukkus
{

/// The class name of T without its namespace ("CointainerManager").
template <class T> std::string SingletonTypeName()
{
	int status = 0;
	std::unique_ptr<char, decltype(&std::free)> demangled(
	    abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
	std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
	const size_t colon = name.rfind("::");
	return colon == std::string::npos ? name : name.substr(colon + 2);
}

/// Base of the components that exist once per loaded scene and are reached
/// from anywhere: T derives from Singleton<T>.
///
/// The shared instance belongs to its scene; once that scene is unloaded the
/// reference compares as none and the next GetInstance looks again.
template <class T> class Singleton : public eng::Component
{
public:
	/// The scene's instance of T: the registered one, else the first one found
	/// on an active object, else a new one on a new object named after T.
	/// None once the application has begun to quit.
	static T* GetInstance()
	{
		if (m_applicationIsQuitting)
			return nullptr;
		if (IsGone(instance))
			instance = eng::Engine::Current().GetScene().template FindComponent<T>();
		if (instance == nullptr)
		{
			eng::SceneObject& holder = eng::Engine::Current().GetScene().CreateObject(SingletonTypeName<T>());
			// Adding runs OnCreate, which registers this same component.
			instance = &holder.AddComponent<T>();
		}
		return instance.Get();
	}

	/// Destroys the current instance component (its object stays).
	static void RemoveInstance()
	{
		if (T* current = instance.Get())
			current->GetScene().Destroy(*current);
	}

	/// Registers the first instance; a later one removes its whole object.
	void OnCreate() override
	{
		if (IsGone(instance))
			instance = static_cast<T*>(this);
		else if (instance.Get() != this)
			GetScene().Destroy(GetSceneObject());
	}

	void OnApplicationQuit() override { m_applicationIsQuitting = true; }

protected:
	Singleton() = default;

	/// None, or going with its scene. A scene loaded during a frame builds its
	/// objects while the ones it replaces still wait for the end of the frame:
	/// the old scene's instance must not turn the new scene's away, nor be
	/// handed out to the new scene's components.
	static bool IsGone(const eng::Ref<T>& candidate)
	{
		const T* registered = candidate.Get();
		return registered == nullptr || registered->IsBeingDestroyed();
	}

	static inline eng::Ref<T> instance;
	/// Set when the application begins to quit; never cleared.
	static inline bool m_applicationIsQuitting = false;
};

} // namespace Rukkus
