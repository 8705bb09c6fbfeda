#pragma once
#include <cstdint>

// Where a social connection was asked from (tracked with the connection).
enum class FacebookActionSource : int32_t { Map = 2, NodeUserPic = 3, Profile = 4 };

// The social network's connect flow with its popup.
class IFacebookConnectUIFlowHelper {
 public:
  virtual ~IFacebookConnectUIFlowHelper() = default;
  virtual void ConnectWithUIPopup(FacebookActionSource source) = 0;
};
