#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Marketing {

// Parameters in the order they were added.
using OrderedTextMap = std::vector<std::pair<std::string, std::string>>;

// The raw conversion data one tracker delivered.
struct TrackerAttributionData {
  std::string trackerName;
  std::string data;

  // {"source": trackerName, "detail": data}.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttrDic() const;
};

// What the attribution service says of the install; none where it said nothing.
struct ConversionData {
  std::optional<std::string> AdId;
  std::optional<std::string> Status;
  std::optional<std::string> MediaSource;
  std::optional<std::string> Campaign;
  std::optional<std::string> Referrer;
  std::optional<std::string> Channel;

  bool operator==(const ConversionData&) const = default;
};

// The parameters of a personal invite link.
struct UserInviteLinkConfig {
  static constexpr const char* ChannelKey = "channel";
  static constexpr const char* CampaignKey = "campaign";
  static constexpr const char* ReferrerNameKey = "referrerName";
  static constexpr const char* ReferrerImageURLKey = "referrerImageURL";
  static constexpr const char* ReferrerUIDKey = "referrerUID";

  std::string Channel;
  std::string Campaign;
  std::string ReferrerName;
  std::string ReferrerImageURL;
  std::string ReferrerUID;
  std::optional<std::map<std::string, std::string>> Extra;

  // The non-empty fields in the order above, then the extras whose key and value are not empty
  // (an extra naming a field already there is left out).
  OrderedTextMap GenerateUserInviteLinkDictionary() const;
};

}  // namespace Lanternfold::Marketing
