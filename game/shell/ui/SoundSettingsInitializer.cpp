#include "game/shell/ui/SoundSettingsInitializer.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundUtils.hpp"

void SoundSettingsInitializer::Start() {
  auto player = RootServices::TryResolve<PlayerModel>();
  if (!player || !player->Profile.Settings()) return;
  const PlayerSettings& settings = *player->Profile.Settings();
  if (settings.MusicEnabled)
    SoundUtils::TurnMusicOn();
  else
    SoundUtils::TurnMusicOff();
  if (settings.SfxEnabled)
    SoundUtils::TurnSfxOn();
  else
    SoundUtils::TurnSfxOff();
}
