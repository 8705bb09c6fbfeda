#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/marketing/IFirebaseAnalytics.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::FirebaseAnalytics {

// Logs the events the back end pushes with "external_analytics.send_events", each with the
// common parameters under its own.
class ExternalAnalytics : public Engyn::Object {
 public:
  static constexpr const char* CommandName = "external_analytics.send_events";
  static constexpr const char* CommonParameters = "common";
  static constexpr const char* EventsList = "events";
  static constexpr const char* EventName = "name";
  static constexpr const char* Parameters = "parameters";

  static void DescribeDependencies(Dependency::InjectionDescriptor<ExternalAnalytics>& d) {
    d.Field(&ExternalAnalytics::_analytics, Dependency::RequiredDependency());
    // Optional: offline there is no back end to push the command.
    d.Field(&ExternalAnalytics::_receiver, Dependency::OptionalDependency());
    d.Initializer(&ExternalAnalytics::Initialize);
  }

  ExternalAnalytics() = default;
  // For tests, where the container does not inject.
  ExternalAnalytics(std::shared_ptr<IFirebaseAnalytics> analytics,
                    std::shared_ptr<ServerSync::ICommandReceiver> receiver)
      : _analytics(std::move(analytics)), _receiver(std::move(receiver)) {}
  ~ExternalAnalytics() override;

  // Registers the command on the receiver.
  void Initialize();

  // The command's arguments: false, with one log line and nothing logged, when "common" is no
  // dictionary or "events" no list; items without a name are skipped.
  bool Handle(const Attributes::AttrPtr<Attributes::AttrDic>& args);

 private:
  std::shared_ptr<IFirebaseAnalytics> _analytics;
  std::shared_ptr<ServerSync::ICommandReceiver> _receiver;
  bool _registered = false;
};

}  // namespace Lanternfold::FirebaseAnalytics
