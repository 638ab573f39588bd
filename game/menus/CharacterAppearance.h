#pragma once

#include "core/ShowChoice.h"

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class CharacterSaver;

/// Puts the stored appearance on a fighter model at its first frame: skin
/// colour, the colours of gloves, top, trousers, trunks and shoes (one
/// clothing palette for all five), hair, facial hair and the helmet. The
/// choices are read under the key names of the model's CharacterSaver.
class CharacterAppearance : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	Renderers skinColorMesh;
	Palette skinColorMaterial;
	Renderers gloveMesh;
	/// The clothing palette: gloves, top, trousers, trunks and shoes.
	Palette gloveMaterial;
	Renderers topClothMesh;
	Renderers pantClothMesh;
	/// The trunks.
	Renderers lowerClothMesh;
	Renderers shoesMesh;
	/// Shown when the hat switch is 0; may be none.
	eng::Ref<eng::SceneObject> helmetGo;
	/// Hair and facial hair styles; entry 0 of each is never touched, so it
	/// is the bare one.
	Pieces hairCollection;
	Pieces facialHair;
	/// A male model shows hair and facial hair under the helmet too; a
	/// female one keeps its modelled hair under the helmet and has no facial hair.
	bool isMale = false;
	/// The key names; the CharacterSaver on this object unless scene data names one.
	eng::Ref<CharacterSaver> characterStatsManager;

	void OnStart() override;

	void UpdateSkinColor();
	void UpdateGlove();
	void UpdateTop();
	void UpdatePant();
	void UpdateLower();
	void UpdateShoe();
	/// The helmet, then the hair and (male models) the facial hair.
	void UdpateHairAndFacial();

	/// The CharacterSaver whose keys hold the choices; none when the model has none.
	CharacterSaver* Saver();

private:
	/// The clothing colour stored by getter on every renderer of meshes.
	void PutClothing(const Renderers& meshes, int (CharacterSaver::*getter)() const);
	void ApplyHair(const CharacterSaver& saver) const;
};

} // namespace Rukkus
