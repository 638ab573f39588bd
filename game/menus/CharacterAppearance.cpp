/*
 * Reads the stored choices through the model's CharacterSaver and puts them on its meshes and
 * pieces. At start all seven update methods run once; later each can be called alone, also as a
 * control's action, to refresh one part after its stored value has changed. They share the saver
 * found by Saver(), and without one they leave the model as it is.
 */
#include "menus/CharacterAppearance.h"

#include "core/UiActionTable.h"
#include "profile/CharacterSaver.h"

#include "eng/ComponentRegistry.h"
#include "eng/MeshRenderer.h"
#include "eng/PresentationFields.h"

namespace Rukkus
{

void CharacterAppearance::OnStart()
{
	UpdateSkinColor();
	UpdateGlove();
	UpdateTop();
	UpdatePant();
	UpdateLower();
	UpdateShoe();
	UdpateHairAndFacial();
}

CharacterSaver* CharacterAppearance::Saver()
{
	// The lookup runs on first need and its result is kept, so an update method also works when it
	// is called before OnStart.
	if (characterStatsManager == nullptr)
		characterStatsManager = GetComponent<CharacterSaver>();
	return characterStatsManager.Get();
}

void CharacterAppearance::UpdateSkinColor()
{
	if (const CharacterSaver* saver = Saver())
		PutMaterial(skinColorMesh, skinColorMaterial, saver->GetSelectedColor());
}

// The getter picks which stored colour to read, while the palette is gloveMaterial whatever the
// mesh. The same stored index therefore gives the same material on gloves and shoes alike.
void CharacterAppearance::PutClothing(const Renderers& meshes, int (CharacterSaver::*getter)() const)
{
	if (const CharacterSaver* saver = Saver())
		PutMaterial(meshes, gloveMaterial, (saver->*getter)());
}

void CharacterAppearance::UpdateGlove() { PutClothing(gloveMesh, &CharacterSaver::GetSelectedGloveColor); }
void CharacterAppearance::UpdateTop() { PutClothing(topClothMesh, &CharacterSaver::GetSelectedTopColor); }
void CharacterAppearance::UpdatePant() { PutClothing(pantClothMesh, &CharacterSaver::GetSelectedPantColor); }
void CharacterAppearance::UpdateLower() { PutClothing(lowerClothMesh, &CharacterSaver::GetSelectedTrunkColor); }
void CharacterAppearance::UpdateShoe() { PutClothing(shoesMesh, &CharacterSaver::GetSelectedShoeColor); }

void CharacterAppearance::UdpateHairAndFacial()
{
	const CharacterSaver* saver = Saver();
	if (saver == nullptr)
		return;
	// The hat switch is inverted: 0 means the helmet is worn, and any other value means it is off.
	const bool helmetOn = saver->GetSelectedHat() == 0;
	SetShown(helmetGo, helmetOn);
	if (!isMale)
	{
		// With the helmet on, a female model's hair list is not touched, so a newly stored hair
		// style shows on her only at an update made with the helmet off.
		if (!helmetOn)
			ApplyHair(*saver);
		return;
	}
	ApplyHair(*saver);
	// Facial hair is reached by male models only, and a model without such pieces leaves the list
	// empty.
	if (!facialHair.empty())
		ShowPiece(facialHair, saver->GetSelectedFacialHair());
}

void CharacterAppearance::ApplyHair(const CharacterSaver& saver) const
{
	if (!hairCollection.empty())
		ShowPiece(hairCollection, saver.GetSelectedHair());
}

void CharacterAppearance::Register(eng::ComponentRegistry& registry)
{
	using A = CharacterAppearance;
	registry.Register<A>("CharacterAppearance")
	    .Field("skinColorMesh", &A::skinColorMesh)
	    .Field("skinColorMaterial", &A::skinColorMaterial)
	    .Field("gloveMesh", &A::gloveMesh)
	    .Field("gloveMaterial", &A::gloveMaterial)
	    .Field("topClothMesh", &A::topClothMesh)
	    .Field("pantClothMesh", &A::pantClothMesh)
	    .Field("lowerClothMesh", &A::lowerClothMesh)
	    .Field("shoesMesh", &A::shoesMesh)
	    .Field("helmetGo", &A::helmetGo)
	    .Field("hairCollection", &A::hairCollection)
	    .Field("facialHair", &A::facialHair)
	    .Field("isMale", &A::isMale)
	    .Field("characterStatsManager", &A::characterStatsManager);
	// These names are the ones a control's data uses to call the methods, so renaming a method
	// here must leave its string as the data spells it.
	RegisterUiActions<A>("CharacterAppearance", {{"UpdateSkinColor", &A::UpdateSkinColor},
	                                             {"UpdateGlove", &A::UpdateGlove},
	                                             {"UpdateTop", &A::UpdateTop},
	                                             {"UpdatePant", &A::UpdatePant},
	                                             {"UpdateLower", &A::UpdateLower},
	                                             {"UpdateShoe", &A::UpdateShoe},
	                                             {"UdpateHairAndFacial", &A::UdpateHairAndFacial}});
}

} // namespace Rukkus
