/*
 * Answers the board's colour and music questions from the levels' customisation, looked up by the
 * level's background. The background is read again on each call, so nothing found for an earlier
 * one is kept. A colour that is not found comes from the fallback modifier, while music has no
 * fallback.
 */
#include "game/modes/ui/StandardBoardModifier.hpp"

#include "game/model/GameModel.hpp"
#include "game/model/LevelsCustomizationConfig.hpp"

StandardBoardModifier::StandardBoardModifier() : StandardBoardModifier(ModeServices::FromRoot()) {}

// Without a game model both arguments are null, and every colour then comes from the fallback. The
// customisation is shared, but the configuration is passed as a plain pointer, which does not keep
// it alive.
StandardBoardModifier::StandardBoardModifier(const ModeServices& services)
    : StandardBoardModifier(services.Game ? services.Game->LevelsCustomizationConfig() : nullptr,
                            services.Game ? services.Game->Config().get() : nullptr) {}

// The fallback gets no colours of its own, only the configuration to take them from.
StandardBoardModifier::StandardBoardModifier(std::shared_ptr<const LevelsCustomizationConfig> customization,
                                             const ConfigModel* config)
    : _customization(std::move(customization)), _fallback(config, std::nullopt, std::nullopt, std::nullopt) {}

Engyn::Color StandardBoardModifier::BaseColor() {
  auto color = _customization ? _customization->GetBaseColor(LevelBackground()) : std::nullopt;
  return color ? *color : _fallback.BaseColor();
}

Engyn::Color StandardBoardModifier::TextColor() {
  auto color = _customization ? _customization->GetBoardLetterColor(LevelBackground()) : std::nullopt;
  return color ? *color : _fallback.TextColor();
}

Engyn::Color StandardBoardModifier::WheelLetterColor() {
  auto color = _customization ? _customization->GetWheelLetterColor(LevelBackground()) : std::nullopt;
  return color ? *color : _fallback.WheelLetterColor();
}

std::string StandardBoardModifier::AmbianceMusic() {
  return _customization ? _customization->GetAmbianceMusic(LevelBackground()) : std::string();
}
