#pragma once

#include "eng/Input.h"

#include <memory>
#include <string>

namespace eng
{

/// A game controller made in software and plugged into SDL, for playing and
/// testing with a pad where there is none: what it is fed takes the way a
/// real pad's input takes (SDL, the window's events, the device layer), one
/// frame later. Needs an open window. Destroying it pulls it out.
class VirtualPad
{
public:
	/// Plugs one in; nullptr with the reason when SDL cannot.
	static std::unique_ptr<VirtualPad> Attach(std::string& outError);
	~VirtualPad();
	VirtualPad(const VirtualPad&) = delete;
	VirtualPad& operator=(const VirtualPad&) = delete;

	/// Presses or lets go of a pad button, or moves a stick or trigger, as
	/// the event says; other events are not a pad's and are ignored.
	void Feed(const DeviceEvent& event);

private:
	explicit VirtualPad(void* joystick);
	void* m_joystick;
};

} // namespace eng
