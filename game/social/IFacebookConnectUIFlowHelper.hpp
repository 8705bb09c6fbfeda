#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_FACEBOOK_ACTION_SOURCE_VALUES(X) \
  X(Unknown, 0)                             \
  X(Home, 1)                                \
  X(Map, 2)                                 \
  X(NodeUserPic, 3)                         \
  X(Profile, 4)                             \
  X(Rankings, 5)                            \
  X(Multiplayer, 6)
// Where a social connection was asked from (tracked with the connection).
ORLATH_DESCRIBED_ENUM(FacebookActionSource, int32_t, MG_FACEBOOK_ACTION_SOURCE_VALUES)
#undef MG_FACEBOOK_ACTION_SOURCE_VALUES

// The social network's connect flow with its popup.
class IFacebookConnectUIFlowHelper {
 public:
  virtual ~IFacebookConnectUIFlowHelper() = default;
  virtual void ConnectWithUIPopup(FacebookActionSource source) = 0;
  virtual void DisconnectWithUIPopup(FacebookActionSource source) = 0;
};
