#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/PlayersDataFactory.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// One player's information and the players' ranking, asked of the server.
class PlayersManager : public Engyn::Object {
 public:
  static constexpr std::string_view UserInfoProcedure = "alliance.member.info";
  static constexpr std::string_view RankingProcedure = "players.ranking";
  static constexpr std::string_view PlayerIdKey = "player_id";
  static constexpr std::string_view UserIdKey = "user_id";
  static constexpr std::string_view ExtraDataKey = "extra_data";
  static constexpr std::string_view ResultKey = "result";
  static constexpr const char* LocalPlayerNotSetText = "Local player not set";

  using UserInfoCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<SocialPlayer>)>;
  using RankingCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<PlayersRanking>)>;

  static void DescribeDependencies(Dependency::InjectionDescriptor<PlayersManager>& d) {
    d.Field(&PlayersManager::Connection, Dependency::RequiredDependency());
    d.Field(&PlayersManager::Social, Dependency::RequiredDependency());
    d.Field(&PlayersManager::DataFactory, Dependency::RequiredDependency());
    d.Initializer(&PlayersManager::Init);
  }

  std::shared_ptr<Connection::IConnectionManager> Connection;
  std::shared_ptr<SocialManager> Social;
  std::shared_ptr<PlayersDataFactory> DataFactory;

  const std::shared_ptr<PlayersDataFactory>& Factory() const { return DataFactory; }

  // "extraData" is sent only when given; a null callback drops the reply.
  std::shared_ptr<WAMP::Caller::CallRequest> LoadUserInfo(
      const std::string& userId, const Attributes::AttrPtr<Attributes::AttrDic>& extraData,
      UserInfoCallback callback);
  // Sends the local player's id; without a local player the callback gets "Local player not set"
  // at once and nothing is sent.
  std::shared_ptr<WAMP::Caller::CallRequest> LoadPlayersRanking(
      const Attributes::AttrPtr<Attributes::AttrDic>& extraData, RankingCallback callback);

  // The container's initializer: the data factory reads players through the shared factory.
  void Init();
};

}  // namespace Lanternfold::Social
