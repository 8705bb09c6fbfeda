#pragma once
#include <memory>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/StaticBoardModifier.hpp"

class LevelsCustomizationConfig;

// The campaign board in its location's colours and ambiance, keyed by the level's background;
// a background without a colour takes the configuration globals' one.
class StandardBoardModifier : public BoardModifier {
 public:
  // The levels' customisation and the configuration of the services root's game model.
  StandardBoardModifier();
  // Those of the given game model.
  explicit StandardBoardModifier(const ModeServices& services);
  StandardBoardModifier(std::shared_ptr<const LevelsCustomizationConfig> customization,
                        const ConfigModel* config);

  Engyn::Color BaseColor() override;
  Engyn::Color TextColor() override;
  Engyn::Color WheelLetterColor() override;
  // Empty for a background without one.
  std::string AmbianceMusic() override;

 private:
  std::shared_ptr<const LevelsCustomizationConfig> _customization;
  StaticBoardModifier _fallback;
};
