#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRole.hpp"

namespace Lanternfold::WAMP::Publisher {

class PublishRequest : public WAMPConnection::Request<OnPublished> {
 public:
  static constexpr int32_t IdIndex = 1;
  PublishRequest(Attributes::AttrPtr<Attributes::AttrList> data, std::string topic, OnPublished handler)
      : Request(std::move(handler)), Data(std::move(data)), Topic(std::move(topic)) {}
  // Whether the PUBLISH asks the router for a PUBLISHED.
  bool Acknowledged() const;
  // The PUBLISH message.
  Attributes::AttrPtr<Attributes::AttrList> Data;
  std::string Topic;
};

// Publications to topics and their acknowledgements.
class WAMPRolePublisher final : public WAMPRole {
 public:
  using WAMPRole::WAMPRole;

  // Null without a session (the handler has error 1001).
  std::shared_ptr<PublishRequest> CreatePublish(const std::string& topic,
                                                const Attributes::AttrPtr<Attributes::AttrList>& args,
                                                const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
                                                bool acknowledged, OnPublished completionHandler);
  // Only an acknowledged publication is filed: no PUBLISHED ever answers the others.
  void SendPublish(const std::shared_ptr<PublishRequest>& request);
  // PUBLISHED.
  void ProcessPublished(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  // An ERROR answering a PUBLISH.
  void ProcessPublishError(int64_t requestId, const std::string& description);

  void AddRoleDetails(const Attributes::AttrPtr<Attributes::AttrDic>& detailsDic) override;
  void ResetToInitialState() override;

 private:
  // Logs the structure fault; a publication the message names still pending gets it as error 1006.
  void FailPublished(const Attributes::AttrPtr<Attributes::AttrList>& msg, const char* text);
  static void Complete(const std::shared_ptr<PublishRequest>& request,
                       const std::optional<Base::Error>& error, const std::optional<Publication>& pub);

  std::map<int64_t, std::shared_ptr<PublishRequest>> _publications;
};

}  // namespace Lanternfold::WAMP::Publisher
