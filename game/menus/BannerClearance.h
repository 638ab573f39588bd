#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Keeps a screen element clear of the ad banner along the top edge. While a
/// banner is up and the element, where the data puts it, would lie under the
/// banner, the element drops to just below it; on a screen wide enough for
/// the corners beside the banner to hold it, and without a banner, it stays
/// where the data puts it. The match's health panel and level label sit in
/// the top corners: beside the banner from 16:9 on, under it at 4:3.
class BannerClearance : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The banner's size, centred on the top edge, in reference pixels of a
	/// 720-pixel-high screen (the banner grows with the screen's height as
	/// the rest of the UI does): a standard banner, 640 x 100.
	eng::Vec2 bannerSize{640.0f, 100.0f};
	/// Room left between the banner and the element, in reference pixels.
	float gap = 8.0f;

	/// Notes where the data puts the element.
	void OnStart() override;
	/// Places the element for this frame's screen and banner.
	void OnUpdate() override;

private:
	eng::Vec2 m_placed;
};

} // namespace Rukkus
