/*
 * Reads a player's alliance membership from either of two dictionary layouts and writes it back in
 * the nested one. AllianceObjectFor is shared with AlliancePlayerPrivateFactory, so both factories
 * fill the same "alliance" object.
 */
#include "framework/social-framework/AlliancePlayerBasic.hpp"

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;

// An empty Id is what IsInAlliance tests, so clearing it takes the player out of the alliance.
void AlliancePlayerBasic::ClearInfo() {
  Id.clear();
  Name.clear();
  Avatar = 0;
  Rank = 0;
}

std::string AlliancePlayerBasic::ToString() const {
  return "AllianceBasicData:\n" + FieldLine("Id", Id) + FieldLine("Name", Name) +
         FieldLine("Avatar", std::to_string(Avatar)) + FieldLine("Rank", std::to_string(Rank));
}

std::shared_ptr<SocialPlayer::IComponent> AlliancePlayerBasicFactory::CreateElement(const AttrDic& dic) {
  auto basic = std::make_shared<AlliancePlayerBasic>();
  auto alliance = SocialDictionary::Dic(dic, "alliance");
  // One key in the nested object is enough to rule out the flat layout: with "alliance"
  // {"total_members": 5} beside "allianceId" "7", the Id is looked up under the nested "id" and
  // "7" is ignored.
  if (alliance->Count() == 0) {
    basic->Rank = SocialDictionary::Int(dic, "memberType");
    basic->Id = SocialDictionary::Text(dic, "allianceId");
    basic->Avatar = SocialDictionary::Int(dic, "allianceAvatarId");
    basic->Name = SocialDictionary::Text(dic, "allianceName");
  } else {
    basic->Id = SocialDictionary::Text(*alliance, "id");
    basic->Name = SocialDictionary::Text(*alliance, "name");
    basic->Avatar = SocialDictionary::Int(*alliance, "avatar");
    basic->Rank = SocialDictionary::Int(*alliance, "role");
  }
  return basic;
}

AttrPtr<AttrDic> AllianceObjectFor(AttrDic& dic) {
  AttrPtr<Attributes::Attr> node = dic.Get("alliance");
  // An existing object is reused, so keys another factory has written survive and the factories
  // can run in either order. A node of another kind is replaced below.
  if (node && node->IsDic()) return node->AsDic();
  auto alliance = Attributes::MakeAttr<AttrDic>();
  dic.Set("alliance", alliance);
  return dic.Get("alliance")->AsDic();
}

void AlliancePlayerBasicFactory::SerializeElement(const SocialPlayer& player, AttrDic& dic) {
  auto basic = player.GetComponent<AlliancePlayerBasic>();
  if (!basic) return;
  auto alliance = AllianceObjectFor(dic);
  alliance->SetValue("id", basic->Id);
  alliance->SetValue("name", basic->Name);
  alliance->SetValue("avatar", basic->Avatar);
  alliance->SetValue("role", basic->Rank);
}

}  // namespace Lanternfold::Social
