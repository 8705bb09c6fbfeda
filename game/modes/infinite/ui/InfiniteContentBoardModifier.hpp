#pragma once
#include <memory>

#include "game/modes/ui/StandardBoardModifier.hpp"

class InfiniteContentManager;

// A random level's board: the next random background (its colours and ambiance the standard
// ones of that background) and the random level's label instead of a number.
class InfiniteContentBoardModifier : public StandardBoardModifier {
 public:
  // The infinite content of the services root.
  InfiniteContentBoardModifier();
  explicit InfiniteContentBoardModifier(const ModeServices& services)
      : StandardBoardModifier(services), _infiniteContent(services.InfiniteContent) {}
  InfiniteContentBoardModifier(std::shared_ptr<const LevelsCustomizationConfig> customization,
                               const ConfigModel* config,
                               std::shared_ptr<InfiniteContentManager> infiniteContent)
      : StandardBoardModifier(std::move(customization), config),
        _infiniteContent(std::move(infiniteContent)) {}

  BackgroundKind Background() const override { return BackgroundKind::Random; }
  LevelLabelKind LevelLabel() const override { return LevelLabelKind::Random; }

 private:
  std::shared_ptr<InfiniteContentManager> _infiniteContent;
};
