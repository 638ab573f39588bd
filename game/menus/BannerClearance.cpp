/*
 * Each update puts the element back where it stood at start, then lowers it if it would overlap
 * the banner, so the shift is worked out afresh and does not add up from frame to frame.
 */
#include "menus/BannerClearance.h"

#include "eng/Ads.h"
#include "eng/ComponentRegistry.h"
#include "eng/Screen.h"
#include "eng/UiElement.h"
#include "eng/UiSystem.h"

namespace Rukkus
{

namespace
{

constexpr float cReferenceHeight = 720.0f;

} // namespace

void BannerClearance::OnStart()
{
	if (const eng::UiElement* element = GetComponent<eng::UiElement>())
		m_placed = element->position;
}

void BannerClearance::OnUpdate()
{
	eng::UiElement* element = GetComponent<eng::UiElement>();
	if (element == nullptr)
		return;
	// The reset comes before the banner test, so an element lowered earlier returns to its place
	// once the banner is gone.
	element->position = m_placed;
	if (!eng::Ads::Get().IsBannerShown())
		return;
	const eng::Vec2 screen = eng::Screen::GetSize();
	const float bannerScale = screen.y / cReferenceHeight;
	const float halfWidth = bannerSize.x * bannerScale * 0.5f;
	const float bottom = screen.y - bannerSize.y * bannerScale;
	// Pixels, y up, as the layout goes.
	const eng::UiRect placed = eng::UiSystem::Locate(*element, screen);
	const bool under = placed.min.x < screen.x * 0.5f + halfWidth && placed.max.x > screen.x * 0.5f - halfWidth &&
	                   placed.max.y > bottom;
	// Dividing by the scale turns screen pixels into the element's own units, hence the test
	// against 0. On a 960 x 720 screen the default banner spans x 160 to 800 and reaches down to y
	// 620; an element at scale 1 with its top at 700 drops by 80 + 8.
	if (under && element->GetScale() > 0.0f)
		element->position.y -= (placed.max.y - bottom) / element->GetScale() + gap;
}

void BannerClearance::Register(eng::ComponentRegistry& registry)
{
	using B = BannerClearance;
	registry.Register<B>("BannerClearance").Field("bannerSize", &B::bannerSize).Field("gap", &B::gap);
}

} // namespace Rukkus
