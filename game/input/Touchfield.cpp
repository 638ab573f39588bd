#include "input/Touchfield.h"

namespace Rukkus
{

void Touchfield::OnPointerDown(const eng::PointerEventRef& event)
{
	touchEventData = event;
	Pressed = true;
	PointerId = event->pointerId;
	PointerOld = event->position;
	TouchDistance = {};
}

void Touchfield::OnPointerUp(const eng::PointerEventRef& event)
{
	// A second finger that pressed the area took it over; the first one
	// lifting must not end the drag of the finger still down.
	if (Pressed && event->pointerId != PointerId)
		return;
	Pressed = false;
	PointerOld = event->position;
	touchEventData = nullptr;
	TouchDistance = {};
}

void Touchfield::OnUpdate()
{
	if (!Pressed)
	{
		TouchDistance = {};
		return;
	}
	if (touchEventData == nullptr)
	{
		TouchDistance = {};
		PointerOld = {};
		return;
	}
	TouchDistance = touchEventData->position - PointerOld;
	PointerOld = touchEventData->position;
}

} // namespace Rukkus
