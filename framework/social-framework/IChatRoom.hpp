#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/social-framework/ChatMessageList.hpp"

namespace Lanternfold::Social {

class ChatManager;

// A realtime chat topic with its messages and connected members, as the chat manager drives it.
class IChatRoom {
 public:
  virtual ~IChatRoom() = default;
  virtual IMessageList& Messages() = 0;
  virtual std::set<int32_t>& FilteredMessageTypes() = 0;
  virtual const std::string& Type() const = 0;
  virtual int32_t MemberCount() const = 0;
  virtual const std::vector<std::string>& Members() const = 0;
  virtual bool Subscribed() const = 0;
  // Held weakly: the manager holds its rooms.
  virtual void SetChatManager(const std::shared_ptr<ChatManager>& manager) = 0;
  virtual void SetLocalization(std::shared_ptr<Locale::Localization> localization) = 0;
  virtual void ParseInitialInfo(const Attributes::AttrDic& info) = 0;
  virtual void AddNotificationMessage(int32_t type, const Attributes::AttrDic& payload) = 0;
  virtual void SendDebugMessage(const std::string& text) = 0;
};

}  // namespace Lanternfold::Social
