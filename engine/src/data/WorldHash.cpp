/*
 * Reduces the game state to one 64-bit number. WorldHash feeds the clock, the next random number
 * and the scene name into one running Fnv1a, then HashTree adds the root objects and their
 * descendants depth first. Each byte is mixed into the state left by the one before, so the order
 * of the calls is part of the result.
 */
#include "eng/WorldHash.h"

#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <cstdio>

namespace eng
{

namespace
{

/// 64-bit FNV-1a: byte by byte, so that the hash does not depend on padding.
class Fnv1a
{
public:
	void Bytes(const void* data, size_t size)
	{
		const auto* bytes = static_cast<const unsigned char*>(data);
		for (size_t i = 0; i < size; ++i)
			m_hash = (m_hash ^ bytes[i]) * 0x100000001b3ull;
	}
	template <class T> void Value(const T& value) { Bytes(&value, sizeof value); }
	// The terminating zero is hashed too, so that "ab" then "c" differs from "a" then "bc".
	void Text(const std::string& text) { Bytes(text.data(), text.size() + 1); }
	void Vector(Vec3 v) { Value(v.x), Value(v.y), Value(v.z); }
	uint64_t Get() const { return m_hash; }

private:
	uint64_t m_hash = 0xcbf29ce484222325ull;
};

void HashTree(Fnv1a& hash, const SceneObject& object)
{
	hash.Text(object.name);
	hash.Value(object.IsActiveSelf());
	hash.Vector(object.GetPosition());
	const Quat rotation = object.GetRotation();
	hash.Value(rotation.x), hash.Value(rotation.y), hash.Value(rotation.z), hash.Value(rotation.w);
	for (const RigidBody* body : object.GetComponents<RigidBody>())
	{
		hash.Vector(body->GetVelocity());
		hash.Vector(body->GetAngularVelocity());
	}
	// The count marks where the children end: a chain of two objects and two siblings would
	// otherwise feed the same bytes.
	hash.Value(object.GetChildren().size());
	for (const SceneObject* child : object.GetChildren())
		HashTree(hash, *child);
}

} // namespace

uint64_t WorldHash(Engine& engine)
{
	Fnv1a hash;
	const Time& time = engine.GetTime();
	hash.Value(time.frameCount);
	hash.Value(time.fixedStepCount);
	hash.Value(engine.GetPreciseTime());
	hash.Value(time.timeScale);
	// A copy draws the next number without taking it from the game.
	Random next = engine.GetRandom();
	hash.Value(next.Value());
	Scene& scene = engine.GetScene();
	hash.Text(scene.GetName());
	for (const SceneObject* root : scene.GetRootObjects())
		HashTree(hash, *root);
	return hash.Get();
}

std::string HashText(uint64_t hash)
{
	// Sixteen hex digits and the terminator; 255 gives 00000000000000ff.
	char text[17];
	std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
	return text;
}

} // namespace eng
