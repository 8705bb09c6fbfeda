/*
 * Builds message origins and payloads from attribute dictionaries and turns them back into text
 * or, for a plain text payload, into a dictionary. The user and alliance factories leave the
 * reading to the player or alliance factory they hold and give null without one, which makes
 * ParseMessage drop the message.
 */
#include "framework/social-framework/MessageParts.hpp"

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using D = SocialDictionary;

std::string MessageOriginUser::ToString() const {
  // A null player prints as nothing, giving "[MessageOriginUser: Player=]".
  return "[MessageOriginUser: Player=" + (Player ? Player->ToString() : std::string()) + "]";
}

std::string MessageOriginAlliance::ToString() const {
  // The condition covers the whole concatenation: an alliance with Id "7" and Name "Owls" gives
  // "Id=7, Name=Owls", a null one gives an empty summary.
  const std::string summary = Alliance ? "Id=" + Alliance->Id + ", Name=" + Alliance->Name : std::string();
  return "[MessageOriginAlliance: Alliance=" + summary + "]";
}

std::shared_ptr<IMessageOrigin> MessageOriginUserFactory::CreateOrigin(const AttrDic& data) {
  if (!_players) return nullptr;
  return std::make_shared<MessageOriginUser>(_players->CreateSocialPlayer(data));
}

std::shared_ptr<IMessageOrigin> MessageOriginAllianceFactory::CreateOrigin(const AttrDic& data) {
  if (!_alliances) return nullptr;
  return std::make_shared<MessageOriginAlliance>(_alliances->CreateBasicData(data));
}

AttrPtr<AttrDic> MessagePayloadPlainText::Serialize() const {
  auto dic = Attributes::MakeAttr<AttrDic>();
  dic->SetValue(TitleKey, Title);
  dic->SetValue(TextKey, Text);
  return dic;
}

std::shared_ptr<IMessagePayload> MessagePayloadPlainTextFactory::CreatePayload(const AttrDic& data) {
  return std::make_shared<MessagePayloadPlainText>(D::Text(data, MessagePayloadPlainText::TitleKey),
                                                   D::Text(data, MessagePayloadPlainText::TextKey));
}

}  // namespace Lanternfold::Social
