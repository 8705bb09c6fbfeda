#pragma once
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/core/Object.hpp"

// The default until the social sign-in is installed: the flow never starts, so the player stays
// unconnected and no connection callback is called.
class EmptyFacebookConnectUIFlowHelper : public Engyn::Object, public IFacebookConnectUIFlowHelper {
 public:
  void ConnectWithUIPopup(FacebookActionSource) override {}
  void DisconnectWithUIPopup(FacebookActionSource) override {}
};
