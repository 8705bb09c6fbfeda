/*
 * Finds a clip's facts from the cheapest source available. A meta file beside the sound wins
 * outright and the sound itself is then not opened; otherwise a WAV header is tried from the front
 * of the file, then from the whole file. Other extensions get a clip of length 0 with Create's
 * default rate and channels.
 */
#include "platform/engyn/assets/AudioFiles.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Engyn::detail {

namespace {
// Enough for the chunks before the samples of any usual file; a longer header is read whole.
constexpr uintmax_t kWavHeadBytes = 4096;
}  // namespace

Ref<AudioClip> ReadAudioClip(const std::filesystem::path& file, const std::string& name) {
  const std::string fileName = file.string();
  std::filesystem::path metaPath = file;
  metaPath += ".json";
  std::error_code ec;
  // With the error code overload a failed check does not throw; it counts as having no meta file.
  if (std::filesystem::is_regular_file(metaPath, ec)) {
    const std::string meta = metaPath.string();
    nlohmann::json doc;
    try {
      doc = nlohmann::json::parse(ReadWholeFile(metaPath));
    } catch (const nlohmann::json::exception& e) {
      throw SerializationError(meta + ": not valid JSON: " + detail::JsonErrorText(e));
    }
    if (!doc.is_object()) throw SerializationError(meta + ": /: expected an object");
    float length = 0.f;
    int frequency = 44100, channels = 2;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const std::string path = "/" + LoggedText(it.key());
      if (!it->is_number()) throw SerializationError(meta + ": " + path + ": expected a number");
      double v = it->get<double>();
      if (it.key() == "length") {
        // Written as a negated comparison so that NaN fails it; infinity needs the second test.
        if (!(v >= 0.0) || !std::isfinite(v))
          throw SerializationError(meta + ": " + path + ": must be 0 or more");
        length = static_cast<float>(v);
      } else if (it.key() == "frequency" || it.key() == "channels") {
        // Both keys share this range, checked before the cast to int. The cast drops fractions, so
        // 2.7 channels become 2.
        if (!(v >= 1.0 && v <= 768000.0)) throw SerializationError(meta + ": " + path + ": out of range");
        (it.key() == "frequency" ? frequency : channels) = static_cast<int>(v);
      } else {
        throw SerializationError(meta + ": " + path + ": unknown key \"" + LoggedText(it.key()) + "\"");
      }
    }
    return AudioClip::Create(name, length, frequency, channels);
  }
  if (file.extension() != ".wav") return AudioClip::Create(name, 0.f);
  std::string error;
  // The header is at the front: the samples (most of the file) are not read here.
  {
    std::ifstream in(file, std::ios::binary);
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (in && !ec) {
      // A file shorter than the limit gets a buffer of its own size, so a full read is still
      // expected below.
      std::string head(static_cast<size_t>(std::min<uintmax_t>(size, kWavHeadBytes)), '\0');
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      // A failed open, size query or short read is not an error yet: control falls through to the
      // whole-file read, which reports for itself.
      if (!in.bad() && static_cast<size_t>(in.gcount()) == head.size()) {
        bool more = false;
        Ref<AudioClip> clip = AudioClip::FromWavHeader(
            {reinterpret_cast<const uint8_t*>(head.data()), head.size()}, size, name, error, &more);
        if (clip) return clip;
        // Without the more flag the header is truly bad and a longer read would not help. With it,
        // the loop of chunks ran past the head and the whole file is read next.
        if (!more) throw SerializationError(fileName + ": " + error);
      }
    }
  }
  const std::string bytes = ReadWholeFile(file);
  Ref<AudioClip> clip =
      AudioClip::FromWav({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, name, error);
  if (!clip) throw SerializationError(fileName + ": " + error);
  return clip;
}

}  // namespace Engyn::detail
