#include "platform/engyn/mixer/MixerOutput.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/mixer/MixerApi.hpp"

namespace Engyn {

namespace {
constexpr int kMusicChannels = 2;
constexpr int kEffectGroup = 1;

int MixLevel(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(const Options& options, std::string& error) {
  const MixerApi* api = nullptr;
  try {
    api = &Mixer();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  const char* asked = std::getenv("SDL_AUDIODRIVER");
  if (!(asked && *asked))
    api->SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.empty() ? nullptr : options.driver.c_str());
  if (api->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = api->SDL_GetError();
    return nullptr;
  }
  if (api->Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.chunkFrames) != 0) {
    error = api->SDL_GetError();
    api->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerOutput> out(new MixerOutput(options));
  Uint16 format = 0;
  api->Mix_QuerySpec(&out->_frequency, &format, &out->_deviceChannels);
  out->_deviceSampleBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
  out->_unheard = out->Driver() == "dummy";
  const int total = kMusicChannels + std::max(1, options.effectChannels);
  api->Mix_AllocateChannels(total);
  // Effects asking for any channel never take the music's.
  api->Mix_ReserveChannels(kMusicChannels);
  api->Mix_GroupChannels(kMusicChannels, total - 1, kEffectGroup);
  out->_channels.resize(static_cast<size_t>(total));
  return out;
}

MixerOutput::~MixerOutput() {
  const MixerApi& api = Mixer();
  api.Mix_HaltChannel(-1);
  api.Mix_CloseAudio();
  for (auto& [file, chunk] : _chunks)
    if (chunk) api.Mix_FreeChunk(chunk);
  api.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerOutput::Driver() const {
  const char* d = Mixer().SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

Mix_Chunk* MixerOutput::Chunk(const std::string& name, const AudioClip* clip) {
  // A clip is read from the resources; its samples come from its file there.
  const std::string path = clip ? Resources::PathOf(*clip) : std::string();
  auto it = path.empty() ? _chunks.end() : _chunks.find(path);
  if (it == _chunks.end()) {
    std::string file;
    if (!path.empty())
      for (const ResourceEntry& e : Resources::Entries())
        if (e.path == path && e.kind == AssetKind::Audio) file = e.file.string();
    if (file.empty()) {
      if (_reported.insert(name).second) Debug::LogWarning("The sound \"" + name + "\" has no clip to play");
      return nullptr;
    }
    const MixerApi& api = Mixer();
    Mix_Chunk* chunk = _unheard ? SilentChunk(file) : nullptr;
    if (!chunk) {
      SDL_RWops* rw = api.SDL_RWFromFile(file.c_str(), "rb");
      chunk = rw ? api.Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk)
      Debug::LogWarning("The sound \"" + name + "\" could not be loaded from " + file + ": " +
                        api.SDL_GetError());
    it = _chunks.emplace(path, chunk).first;
  }
  return it->second;
}

Mix_Chunk* MixerOutput::SilentChunk(const std::string& file) const {
  // Converting a clip to the device's rate is SDL's resampler over every sample (the title's
  // music alone was some 15 ms at the start); nothing mixed here is heard, so only the length
  // is made, and each voice plays and ends as its clip would.
  const MixerApi& api = Mixer();
  SDL_RWops* rw = api.SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!api.SDL_LoadWAV_RW(rw, 1, &spec, &samples, &bytes)) return nullptr;
  api.SDL_FreeWAV(samples);
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format)) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return nullptr;
  // As SDL converts: the frames scaled by the rates and rounded down.
  const int64_t frames = bytes / frameBytes;
  const int64_t converted =
      spec.freq == _frequency ? frames : frames * _frequency / static_cast<int64_t>(spec.freq);
  const int64_t length = converted * _deviceChannels * _deviceSampleBytes;
  if (length > INT32_MAX) return nullptr;
  auto* silence = static_cast<Uint8*>(api.SDL_calloc(1, static_cast<size_t>(std::max<int64_t>(length, 1))));
  if (!silence) return nullptr;
  Mix_Chunk* chunk = api.Mix_QuickLoad_RAW(silence, static_cast<Uint32>(length));
  if (!chunk) {
    api.SDL_free(silence);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the silence with it
  return chunk;
}

bool MixerOutput::Silenced(int ch) const {
  const Channel& c = _channels[static_cast<size_t>(ch)];
  bool muted = c.muted;
  if (auto s = _switches.find(c.owner); s != _switches.end())
    muted |= ch < kMusicChannels ? !s->second.musicOn : !s->second.effectsOn;
  return muted;
}

void MixerOutput::Apply(int ch) {
  const MixerApi& api = Mixer();
  Channel& c = _channels[static_cast<size_t>(ch)];
  const bool music = ch < kMusicChannels;
  const bool muted = Silenced(ch);
  const int level = MixLevel(c.volume);
  // The level is set before the channel goes on, so no buffer is mixed at the old one.
  if (!music)
    api.Mix_Volume(ch, muted ? 0 : level);
  else if (c.heldSilent && !muted && !c.paused) {
    api.Mix_Volume(ch, level);
    c.heldSilent = false;
  }
  // A muted track waits where it is: a fade in progress would set its volume back.
  if (c.paused || (music && muted))
    api.Mix_Pause(ch);
  else
    api.Mix_Resume(ch);
}

void MixerOutput::Play(const void* owner, const std::string& name, const AudioClip* clip, float volume,
                       bool loop, bool music, bool muted) {
  Mix_Chunk* chunk = Chunk(name, clip);
  if (!chunk) return;
  const MixerApi& api = Mixer();
  const float level = std::isnan(volume) ? 1.f : std::clamp(volume, 0.f, 1.f);
  const int loops = loop ? -1 : 0;
  // The channel's state is recorded and its level set before it starts: the mixer's thread may
  // mix a buffer between any two calls, and a voice started muted must not be heard in it.
  auto record = [&](int ch) {
    _channels[static_cast<size_t>(ch)] = {owner, name, level, muted, false, ++_plays};
    const bool silent = Silenced(ch);
    api.Mix_Volume(ch, silent ? 0 : MixLevel(level));
    return silent;
  };
  int ch = -1;
  if (music) {
    const bool fade = _music >= 0 && api.Mix_Playing(_music);
    if (fade) api.Mix_FadeOutChannel(_music, _options.fadeMs);
    ch = _music == 0 ? 1 : 0;
    api.Mix_HaltChannel(ch);
    const bool silent = record(ch);
    _channels[static_cast<size_t>(ch)].heldSilent = silent;
    // A track started muted waits silent where it starts; it comes in at its level when heard.
    const int started = fade && !silent ? api.Mix_FadeInChannelTimed(ch, chunk, loops, _options.fadeMs, -1)
                                        : api.Mix_PlayChannelTimed(ch, chunk, loops, -1);
    if (started < 0) {
      _channels[static_cast<size_t>(ch)] = Channel{};
      return;
    }
    _music = ch;
  } else {
    ch = api.Mix_GroupAvailable(kEffectGroup);
    if (ch < 0) {
      // Every effect channel is busy: the one playing longest gives way.
      int oldest = kMusicChannels;
      for (int i = kMusicChannels; i < static_cast<int>(_channels.size()); ++i)
        if (_channels[static_cast<size_t>(i)].started < _channels[static_cast<size_t>(oldest)].started)
          oldest = i;
      api.Mix_HaltChannel(oldest);
      ch = oldest;
    }
    record(ch);
    if (api.Mix_PlayChannelTimed(ch, chunk, loops, -1) < 0) {
      _channels[static_cast<size_t>(ch)] = Channel{};
      return;
    }
  }
  Apply(ch);
}

template <class F>
void MixerOutput::ForVoice(const void* owner, const std::string& name, F&& f) {
  for (int i = 0; i < static_cast<int>(_channels.size()); ++i) {
    Channel& c = _channels[static_cast<size_t>(i)];
    if (c.started != 0 && c.owner == owner && c.name == name) f(i, c);
  }
}

void MixerOutput::Stop(const void* owner, const std::string& name) {
  ForVoice(owner, name, [](int ch, Channel& c) {
    Mixer().Mix_HaltChannel(ch);
    c = Channel{};
  });
}

void MixerOutput::Pause(const void* owner, const std::string& name) {
  ForVoice(owner, name, [this](int ch, Channel& c) {
    c.paused = true;
    Apply(ch);
  });
}

void MixerOutput::Resume(const void* owner, const std::string& name) {
  ForVoice(owner, name, [this](int ch, Channel& c) {
    c.paused = false;
    Apply(ch);
  });
}

void MixerOutput::SetMuted(const void* owner, const std::string& name, bool muted) {
  ForVoice(owner, name, [this, muted](int ch, Channel& c) {
    c.muted = muted;
    Apply(ch);
  });
}

void MixerOutput::SetSwitches(const void* owner, bool effectsOn, bool musicOn) {
  _switches[owner] = {effectsOn, musicOn};
  for (int i = 0; i < static_cast<int>(_channels.size()); ++i)
    if (_channels[static_cast<size_t>(i)].started != 0 && _channels[static_cast<size_t>(i)].owner == owner)
      Apply(i);
}

std::vector<std::string> MixerOutput::PlayingEffects() const {
  std::vector<const Channel*> playing;
  for (int i = kMusicChannels; i < static_cast<int>(_channels.size()); ++i)
    if (_channels[static_cast<size_t>(i)].started != 0 && Mixer().Mix_Playing(i))
      playing.push_back(&_channels[static_cast<size_t>(i)]);
  std::sort(playing.begin(), playing.end(),
            [](const Channel* a, const Channel* b) { return a->started < b->started; });
  std::vector<std::string> names;
  for (const Channel* c : playing) names.push_back(c->name);
  return names;
}

std::string MixerOutput::PlayingMusic() const {
  if (_music < 0 || !Mixer().Mix_Playing(_music)) return "";
  return _channels[static_cast<size_t>(_music)].name;
}

}  // namespace Engyn
