/*
 * Turns the configured avatar rows into an ordered list of models and answers lookups by scanning
 * it from the front. The order matters, because the first row is also the answer for an unknown
 * id.
 */
#include "game/model/AvatarsModelCollection.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

AvatarsModelCollection::AvatarsModelCollection(const AttrDic& configuration) {
  AttrPtr<Attr> section = configuration.Get("avatars_v3");
  // A missing or misshapen section leaves the collection empty, and GetAvatarById then returns
  // null.
  if (!section || !section->IsDic()) return;
  AttrPtr<Attr> rows = section->AsDic()->Get("avatars");
  if (!rows || !rows->IsList()) return;
  for (const auto& element : *rows->AsList()) {
    if (!element || !element->IsDic()) continue;
    AttrPtr<AttrDic> row = element->AsDic();
    std::string id = row->GetValue("id")->ToString();
    // The throw leaves the constructor, so a single repeated id means no collection at all.
    for (const auto& [key, avatar] : _avatars)
      if (key == id)
        throw Engyn::ArgumentError("An item with the same key has already been added. Key: " + id);
    AttrPtr<Attr> bySubscription = row->Get("unlock_by_subscription");
    // A missing flag, or one that is not a plain value, counts as false.
    const bool subscription =
        bySubscription && bySubscription->IsValue() && bySubscription->AsValue()->ToBool();
    _avatars.emplace_back(
        id, std::make_shared<AvatarModel>(id, row->GetValue("texture")->ToString(),
                                          row->GetValue("unlock_level")->ToInt(), subscription));
  }
}

std::shared_ptr<AvatarModel> AvatarsModelCollection::GetAvatarById(std::string_view avatarId) const {
  if (_avatars.empty()) return nullptr;
  for (const auto& [key, avatar] : _avatars)
    if (key == avatarId) return avatar;
  return _avatars.front().second;
}
