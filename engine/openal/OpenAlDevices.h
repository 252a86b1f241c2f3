#pragma once

#include <AL/alc.h>

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The two ways OpenAudioDevice plays through an open context. Each takes over the device and
// the context (and closes them), or closes them and answers null when it cannot start.

// Desktop: the engine's own mix (engine/audio/Mixer, limited so that nothing clips) streamed
// through one source by a feeder thread.
std::unique_ptr<AudioDevice> MakeMixStreamDevice(ALCdevice* device, ALCcontext* context);
// Browser: a pool of sources, one buffer per clip, mixed by the page's audio graph (which the
// browser glue limits), so the sound plays on however slowly the page's one thread runs.
std::unique_ptr<AudioDevice> MakeSourcePoolDevice(ALCdevice* device, ALCcontext* context);

void CloseAl(ALCdevice* device, ALCcontext* context);

}  // namespace engine
