#pragma once
#include <filesystem>
#include <string>

#include "platform/engyn/assets/AudioClip.hpp"

namespace Engyn::detail {

// Reads "x.wav" / "x.ogg" as an AudioClip named `name`. The meta file "x.wav.json" /
// "x.ogg.json" ({"length": seconds, "frequency": n, "channels": n}, every key optional) gives
// the facts; without it a WAV file's header does, and an OGG file has length 0. Throws
// SerializationError naming the file when it does not load.
Ref<AudioClip> ReadAudioClip(const std::filesystem::path& file, const std::string& name);

}  // namespace Engyn::detail
