#pragma once

namespace eng
{
class Runner;
}

/// --audio: a headless run plays through the audio device too, keeping to the
/// wall clock so that the real-time mixer hears every clip whole. With OpenAL
/// Soft's wave driver (ALSOFT_DRIVERS=wave, ALSOFT_CONF naming the file) the
/// run's sound is recorded.
void InstallHeadlessAudio(eng::Runner& runner);
