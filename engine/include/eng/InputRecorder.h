#pragma once

#include "eng/Input.h"
#include "eng/Math.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng
{

class InputScript;

/// What a recording says about the run it came from, in the comment lines of
/// its input script: the header a replay needs to start the same run, and
/// the world-state checks it must meet on the way.
///     # Rukkus recording: rukkus --replay FILE plays it back
///     # scene Sandbox
///     # seed 1
///     # frame-dt 0.0166666675
///     # seconds 10
///     # size 1280x720
///     # pref int OWNEDMONEYKEY 3000
///     ...events...
///     # check 60 1.000000 5d1e2f3a4b5c6d7e   (frame, seconds, world-state hash)
///     # end 600 10.000000 0123456789abcdef
struct RecordingHeader
{
	std::string scene;
	uint64_t seed = 1;
	/// The frame duration of every frame without a frame line.
	float frameSeconds = 1.0f / 60.0f;
	/// Unscaled length of the run; unknown when the run did not end cleanly.
	std::optional<double> seconds;
	int width = 1280;
	int height = 720;
	/// The preferences as the run started.
	std::vector<std::pair<std::string, std::variant<int, float>>> prefs;

	struct Check
	{
		uint64_t frame = 0;
		double seconds = 0.0;
		uint64_t hash = 0;
	};
	/// In frame order; the last is the end of the run when it ended cleanly.
	std::vector<Check> checks;

	/// Reads it from a parsed recording; false with "file: problem" when the
	/// script is no recording or a header line is bad.
	bool Read(const InputScript& script, std::string_view file, std::string& outError);
};

/// Writes a run's device input as an input script that replays it: every
/// event fed to Input, stamped with the end of the frame that takes it in;
/// every change of the screen's size; with frameLines, every frame's
/// duration (a windowed run, whose frames last as long as they take); and a
/// world-state check each second. Lines reach the disk frame by frame, so a
/// crash keeps all but the last frame.
class InputRecorder
{
public:
	~InputRecorder();

	/// Starts the file with the header (its seconds left open when unknown).
	bool Open(const std::string& path, const RecordingHeader& header, bool frameLines, std::string& outError);
	bool IsOpen() const { return m_file != nullptr; }

	/// Hears an event as it is fed (Input's listener).
	void OnFed(const DeviceEvent& event);
	/// Before a frame of frameSeconds that ends at endSeconds: writes what it
	/// takes in.
	void BeginFrame(double endSeconds, float frameSeconds);
	/// After that frame, the frameNumber-th, with the world it left.
	void EndFrame(uint64_t frameNumber, double endSeconds, uint64_t worldHash);
	/// Writes the end check and the length into the header, and closes.
	bool Finish(std::string& outError);

private:
	void Line(std::string text);
	void NoteScreenSize();

	std::FILE* m_file = nullptr;
	std::string m_path;
	bool m_frameLines = false;
	/// Where the header's seconds field is, to fill in at the end.
	long m_secondsOffset = -1;
	/// Lines of the events fed since the last frame, without their time.
	std::vector<std::string> m_pending;
	Vec2 m_screen;
	/// Where each finger was last written (y up), so a lift elsewhere moves first.
	std::vector<std::pair<int, Vec2>> m_fingers;
	RecordingHeader::Check m_last;
	double m_lastCheckSeconds = 0.0;
};

} // namespace eng
