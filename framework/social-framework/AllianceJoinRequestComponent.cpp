/*
 * Moves the time of a join request between a player's dictionary and the player's component.
 * Reading yields a component in every case, while writing adds the nested object only for a player
 * that has one.
 */
#include "framework/social-framework/AllianceJoinRequestComponent.hpp"

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

std::shared_ptr<SocialPlayer::IComponent> AllianceJoinRequestComponentFactory::CreateElement(
    const Attributes::AttrDic& dic) {
  auto request = std::make_shared<AllianceJoinRequestComponent>();
  request->Timestamp =
      SocialDictionary::Text(*SocialDictionary::Dic(dic, "alliance_join_request"), "timestamp");
  return request;
}

// A player without the component leaves the dictionary untouched, so no empty
// "alliance_join_request" object is written.
void AllianceJoinRequestComponentFactory::SerializeElement(const SocialPlayer& player,
                                                           Attributes::AttrDic& dic) {
  auto request = player.GetComponent<AllianceJoinRequestComponent>();
  if (!request) return;
  auto object = Attributes::MakeAttr<Attributes::AttrDic>();
  object->SetValue("timestamp", request->Timestamp);
  dic.Set("alliance_join_request", object);
}

}  // namespace Lanternfold::Social
