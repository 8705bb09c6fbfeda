#pragma once
#include <functional>
#include <memory>

#include "platform/engyn/scene/Ref.hpp"

class ResourcePool;
class RewardsWidget;
class TopBarView;
namespace Engyn {
class Transform;
}  // namespace Engyn

// One flight of a whole reward to the top bar: counts the items still flying and, after the
// last, puts the counters back and runs the finish action. Settled early (its widget or popup went
// away), the counters go back a frame later and the finish action does not run; the widget
// credits what had not landed.
class RewardFlight {
 public:
  RewardFlight(Engyn::Ref<::TopBarView> topBar, int left, std::function<void()> onFinish);
  // One item done; the last restores the counters, then runs the finish action.
  void Step();
  void Settle();
  bool Finished() const { return _finished; }
  bool Settled() const { return _settled; }
  int Left() const { return _left; }

 private:
  Engyn::WeakRef<::TopBarView> _topBar;
  int _left = 0;
  std::function<void()> _onFinish;
  bool _finished = false;
  bool _settled = false;
};

// Flies the reward items of a widget to their counters in the top bar.
class RewardWidgetAnimationHelper {
 public:
  // For each resource, moves its top-bar counter under the fake top bar and flies the item's
  // icons to it (RewardsWidget::AnimateReward), crediting the wallet as they land; a resource
  // without a counter is credited at once. After the last, the counters are restored and
  // onFinishAction runs; an empty reward restores them and finishes at once.
  static void Animate(RewardsWidget& rewardsWidget, const std::shared_ptr<ResourcePool>& rewards,
                      const Engyn::Ref<::TopBarView>& topBar, const Engyn::Ref<Engyn::Transform>& fakeTopBar,
                      std::function<void()> onFinishAction);
};
