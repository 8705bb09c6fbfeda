#include "game/analytics/SocialEvents.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/model/RootServices.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

void SocialEvents::FacebookLogin() {
  // Asked at each link: the account is bound after the analytics start.
  auto facebook = RootServices::TryResolve<Lanternfold::Facebook::IFacebook>();
  auto user = facebook ? facebook->User() : nullptr;
  // No account, or the empty one of a build without Facebook.
  if (!user || user->UserId.empty()) return;
  auto id = MakeAttr<AttrDic>();
  id->SetValue("id", user->UserId);
  auto personal = MakeAttr<AttrDic>();
  personal->SetValue("personal_name", user->Name);
  auto data = TrackingContext::Wrapped("facebook", id);
  data->Set("user", personal);
  _context.Track(_kEventFacebookLink, data);
}
