#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/board/PooledAction.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

class WordPreview;

// One tournament point of a bonus word, in the word preview's queue of steps: it plays from the
// preview's own place and lets the queue go on at once.
class PooledActionShowTournamentParticle : public PooledAction {
 public:
  PooledActionShowTournamentParticle(Engyn::WeakRef<WordPreview> preview, std::string eventSmallIcon);

  bool IsFinished() const override { return true; }

  // One point: a copy of the preview's points particle (at `position` when given) flies "+1" to
  // the top bar's counter, which gains the point when the particle lands; the copy then goes.
  static void PlayAnimation(WordPreview& preview, const std::string& eventSmallIcon,
                            std::optional<Engyn::Vector3> position);

 protected:
  void StartImplementation() override;

 private:
  Engyn::WeakRef<WordPreview> _preview;
  std::string _eventSmallIcon;
};
