/*
 * Declares a label widget that remembers the last balance it handled, so that it rewrites the text
 * only when the number differs.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;

// The player's travel points, following the wallet.
class ScoreWidget : public Engyn::Behaviour {
  ENGYN_TYPE(ScoreWidget, (Engyn::Behaviour))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ScoreWidget>& d);
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scoreText", _scoreText);
  }

  int64_t CurrentValue() const { return _currentValue; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateScore();

  Engyn::Ref<Engyn::TextLabel> _scoreText;
  std::shared_ptr<PlayerModel> _player;
  // Stands for no balance handled yet. A first balance of 0 differs from -1 and is drawn; starting
  // at 0, it would count as unchanged and the label would keep its initial text.
  int64_t _currentValue = -1;
  Engyn::Subscription _modified;
};
