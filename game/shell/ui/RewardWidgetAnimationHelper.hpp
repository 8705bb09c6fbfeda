#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

class PlayerModel;
class ResourcePool;
class RewardsWidget;
class TopBarView;
namespace Engyn {
class RectTransform;
class Transform;
}  // namespace Engyn

// What one flight of reward items still owes the wallet. Each amount is credited exactly once:
// by its item's arrival, at once for a resource without a counter, or all that is left when the
// flight is settled early (its widget or popup went away).
class RewardFlight {
 public:
  struct Owed {
    std::string Resource;
    int64_t Amount = 0;
    bool Credited = false;
  };

  RewardFlight(std::shared_ptr<PlayerModel> player, Engyn::Ref<::TopBarView> topBar,
               std::function<void()> onFinish);
  // Adds the entry's amount to the wallet (untracked) when not done yet; the last one restores
  // the counters and runs the finish action.
  void Arrive(size_t index, bool playSound);
  // Credits everything not arrived yet; the counters go back a frame later (the widget may be
  // in the middle of being destroyed with them). The finish action does not run.
  void Settle();
  bool Finished() const { return _finished; }
  bool Settled() const { return _settled; }

  std::vector<Owed> Entries;

 private:
  void Credit(Owed& owed);
  void RestoreCounters(bool later);

  std::shared_ptr<PlayerModel> _player;
  Engyn::WeakRef<::TopBarView> _topBar;
  std::function<void()> _onFinish;
  bool _finished = false;
  bool _settled = false;
};

// Flies the reward items of a widget to their counters in the top bar.
class RewardWidgetAnimationHelper {
 public:
  static constexpr float kFlightDuration = 0.5f;
  static constexpr float kFlightStagger = 0.15f;

  // For each resource, moves its top-bar counter under the fake top bar and flies the item to
  // it; each arriving item adds its amount to the player's wallet (untracked, sound
  // "sfx_coin_collected_01"); a resource without a counter is added at once. After the last,
  // the counters are restored and onFinishAction runs (at once for an empty reward).
  static void Animate(RewardsWidget& rewardsWidget, const std::shared_ptr<ResourcePool>& rewards,
                      const Engyn::Ref<::TopBarView>& topBar, const Engyn::Ref<Engyn::Transform>& fakeTopBar,
                      std::function<void()> onFinishAction);
};
