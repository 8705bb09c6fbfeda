/*
 * Converts marketing values into generic containers: tracker data into an attribute dictionary,
 * invite link settings into ordered key and value pairs.
 */
#include "framework/marketing/AttributionTypes.hpp"

#include <algorithm>

namespace Lanternfold::Marketing {

Attributes::AttrPtr<Attributes::AttrDic> TrackerAttributionData::ToAttrDic() const {
  auto dic = Attributes::MakeAttr<Attributes::AttrDic>();
  dic->SetValue("source", trackerName);
  dic->SetValue("detail", data);
  return dic;
}

OrderedTextMap UserInviteLinkConfig::GenerateUserInviteLinkDictionary() const {
  OrderedTextMap out;
  auto add = [&out](const char* key, const std::string& value) {
    if (!value.empty()) out.emplace_back(key, value);
  };
  add(ChannelKey, Channel);
  add(CampaignKey, Campaign);
  add(ReferrerNameKey, ReferrerName);
  add(ReferrerImageURLKey, ReferrerImageURL);
  add(ReferrerUIDKey, ReferrerUID);
  if (Extra) {
    for (const auto& [key, value] : *Extra) {
      if (key.empty() || value.empty()) continue;
      // Compares with what was really added: an extra "channel" is dropped when Channel is set but
      // used when Channel is empty. Extras come in key order, as the map sorts them.
      const bool present = std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == key; });
      if (!present) out.emplace_back(key, value);
    }
  }
  return out;
}

}  // namespace Lanternfold::Marketing
