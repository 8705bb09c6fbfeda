#pragma once
#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/network/IBackgroundEvents.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// The app's two background moments for the network folder below, which cannot name IAppEvents:
// the very lists of the app events, so priorities and order are theirs.
class BackgroundEventsAdapter : public Engyn::Object, public Network::IBackgroundEvents {
 public:
  explicit BackgroundEventsAdapter(std::shared_ptr<IAppEvents> events) : _events(std::move(events)) {}

  Utils::PriorityAction<>& WillGoBackground() override { return _events->WillGoBackground(); }
  Utils::PriorityAction<>& WasOnBackground() override { return _events->WasOnBackground(); }

 private:
  std::shared_ptr<IAppEvents> _events;
};

}  // namespace Lanternfold::AppEvents
