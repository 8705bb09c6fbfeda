/*
 * Carries the saved music and effect switches over to the live audio once, when its scene starts.
 */
#include "game/shell/ui/SoundSettingsInitializer.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/shell/ui/SoundUtils.hpp"

void SoundSettingsInitializer::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SoundSettingsInitializer>& d) {
  d.Field(&SoundSettingsInitializer::_player, Lanternfold::Dependency::OptionalDependency());
}

void SoundSettingsInitializer::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  // Without a player or settings the audio stays as it is; the settings switches fall back to
  // defaults instead.
  if (!_player || !_player->Profile.Settings()) return;
  const PlayerSettings& settings = *_player->Profile.Settings();
  // The off side is called too, so a state left from earlier is overwritten.
  if (settings.MusicEnabled)
    SoundUtils::TurnMusicOn();
  else
    SoundUtils::TurnMusicOff();
  if (settings.SfxEnabled)
    SoundUtils::TurnSfxOn();
  else
    SoundUtils::TurnSfxOff();
}
