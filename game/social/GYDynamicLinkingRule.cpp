#include "game/social/GYDynamicLinkingRule.hpp"

#include "game/model/RootServices.hpp"
#include "game/social/LinkingManager.hpp"

bool GYDynamicLinkingRule::ValidateLink(Lanternfold::Login::ILink& link) {
  if (link.Name() == kAlwaysLinked) return true;
  // Asked at each login: the manager depends on the linking service, which holds this rule.
  auto manager = RootServices::TryResolve<LinkingManager>();
  return manager && manager->CanLink();
}
