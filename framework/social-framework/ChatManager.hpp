#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Error.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/connection/Subscription.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/ChatReport.hpp"
#include "framework/social-framework/IChatRoom.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// The chat rooms by type, their topic subscriptions from the connection's services, the player's
// chat ban and the reports of abusive messages with a per-user cooldown.
class ChatManager : public Engyn::Object, public Engyn::IDisposable {
 public:
  static constexpr std::string_view ChatKey = "chat";
  static constexpr std::string_view TopicsKey = "topics";
  static constexpr std::string_view TypeKey = "type";
  static constexpr std::string_view SubscriptionIdKey = "subscription_id";
  static constexpr std::string_view IdKey = "id";
  static constexpr std::string_view NameKey = "name";
  static constexpr std::string_view HistoryKey = "history";
  static constexpr std::string_view TopicMembersKey = "topic_members";
  static constexpr std::string_view MessageInfoKey = "message_info";
  static constexpr std::string_view BanEndTimestampKey = "banEndTimestamp";
  static constexpr std::string_view BanEndTimeKey = "ban_end_time";
  static constexpr std::string_view ReportsKey = "reports";
  static constexpr std::string_view UserIdKey = "user_id";
  static constexpr std::string_view ReportProcedure = "chat.report.user";
  static constexpr std::string_view AllianceRoomType = "alliance";
  static constexpr const char* AlreadyRegisteredText =
      "A Chat Room is already registered for the topic type ";
  static constexpr const char* LocalPlayerNotSetText = "Local player not set";
  static constexpr int64_t DefaultReportUserCooldown = 86400;

  static void DescribeDependencies(Dependency::InjectionDescriptor<ChatManager>& d) {
    d.Field(&ChatManager::Connection, Dependency::RequiredDependency());
    d.Field(&ChatManager::Social, Dependency::RequiredDependency());
    d.Initializer(&ChatManager::Init);
  }

  std::shared_ptr<Connection::IConnectionManager> Connection;
  std::shared_ptr<SocialManager> Social;
  int64_t ReportUserCooldown = DefaultReportUserCooldown;
  // Server-adjusted Unix seconds; replaced by tests.
  std::function<int64_t()> Now;

  ChatManager();

  Engyn::Event<int64_t>& OnChatBanReceived() { return _onChatBanReceived; }
  const std::vector<ChatReport>& Reports() const { return _reports; }
  int64_t ChatBanEndTimestamp() const { return _chatBanEndTimestamp; }
  const std::shared_ptr<IChatRoom>& AllianceRoom() const { return _allianceRoom; }

  void Init();
  void Dispose() override;

  // Throws for a second room of a registered type; the same room again does nothing.
  void Register(const std::vector<std::shared_ptr<IChatRoom>>& rooms);
  void Register(const std::shared_ptr<IChatRoom>& room);
  void Unregister(const std::string& type);
  void UnregisterAll();
  std::vector<std::shared_ptr<IChatRoom>> GetRooms() const;
  bool IsSubscribedToChat(const IChatRoom& room) const;
  bool IsAllianceChat(const IChatRoom& room) const;
  // Sends nothing to the server.
  void DeleteSubscription(const IChatRoom* room);
  void ClearAllSubscriptions();

  void ProcessChatServices(const Attributes::AttrPtr<Attributes::AttrDic>& services);
  void ProcessNotificationMessage(int32_t type, const std::string& topic,
                                  const Attributes::AttrPtr<Attributes::AttrDic>& payload);
  void SetChatBan(const Attributes::AttrDic& payload);
  // The report is kept (starting the cooldown) and sent; the answer is ignored. Without a local
  // player, or for a message without a sender, nothing is kept or sent and the error is returned.
  std::optional<Base::Error> ReportChatMessage(const IChatMessage& message,
                                               const Attributes::AttrPtr<Attributes::AttrDic>& extraData);
  bool CanReportUser(const std::string& userId) const;
  // A report already kept (same reported id, ts and message id) is not kept twice.
  void ProcessReports(const Attributes::AttrList& reports);
  void OnConnectionClosed();

 private:
  void AppendReport(ChatReport report);
  void ProcessTopic(const Attributes::AttrDic& topic);

  Engyn::Event<int64_t> _onChatBanReceived;
  std::vector<ChatReport> _reports;
  std::map<std::string, std::shared_ptr<IChatRoom>, std::less<>> _chatRooms;
  std::map<const IChatRoom*, WAMP::Subscriber::Subscription> _chatSubscriptions;
  std::shared_ptr<IChatRoom> _allianceRoom;
  int64_t _chatBanEndTimestamp = 0;
  Engyn::Subscription _closedSubscription;
  Engyn::Subscription _notificationSubscription;
  Engyn::Subscription _servicesSubscription;
};

}  // namespace Lanternfold::Social
