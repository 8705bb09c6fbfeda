/*
 * Converts players to and from attribute dictionaries by running a list of element factories. Each
 * factory reads its own keys into one component, and writes that component back under the same
 * keys. Parsing hands the results to the player's AddComponent, so factory order decides which
 * component of a class remains.
 */
#include "framework/social-framework/SocialPlayerFactory.hpp"

#include <cstdint>

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::MakeAttr;

namespace {
// Shared by reading and writing, so changing one changes both directions.
constexpr std::string_view IdKey = "id";
constexpr std::string_view NameKey = "name";
constexpr std::string_view LevelKey = "level";
constexpr std::string_view ScoreKey = "score";
constexpr std::string_view OnlineStatusKey = "online_status";
constexpr std::string_view OnlineKey = "online";
constexpr std::string_view LastOnlineKey = "last_online_ts";
}  // namespace

// Yields a component even from an empty dictionary, with "" and 0 in its fields, so a parsed
// player has basic data.
std::shared_ptr<SocialPlayer::IComponent> SocialPlayerFactory::BasicDataFactory::CreateElement(
    const AttrDic& dic) {
  auto data = std::make_shared<SocialPlayer::BasicData>();
  data->Uid = SocialDictionary::Text(dic, IdKey);
  data->Name = SocialDictionary::Text(dic, NameKey);
  data->Level = SocialDictionary::Int(dic, LevelKey);
  data->Score = SocialDictionary::Int(dic, ScoreKey);
  return data;
}

void SocialPlayerFactory::BasicDataFactory::SerializeElement(const SocialPlayer& player, AttrDic& dic) {
  auto data = player.GetComponent<SocialPlayer::BasicData>();
  // Without the component no keys are written at all, rather than empty ones.
  if (!data) return;
  dic.SetValue(IdKey, data->Uid);
  dic.SetValue(NameKey, data->Name);
  dic.SetValue(LevelKey, data->Level);
  dic.SetValue(ScoreKey, data->Score);
}

std::shared_ptr<SocialPlayer::IComponent> SocialPlayerFactory::OnlineStatusFactory::CreateElement(
    const AttrDic& dic) {
  auto status = std::make_shared<SocialPlayer::OnlineStatus>();
  // A missing entry reads as an empty dictionary, which gives an offline status with time zero.
  auto online = SocialDictionary::Dic(dic, OnlineStatusKey);
  status->Online = SocialDictionary::Bool(*online, OnlineKey);
  // Seconds past what a time span holds are held at its ends rather than wrapped.
  const int64_t seconds = SocialDictionary::Long(*online, LastOnlineKey);
  // The largest count of seconds whose product with TicksPerSecond still fits 64 bits. With
  // 10,000,000 ticks to the second it is 922337203685, and one second more would overflow the
  // multiplication below.
  constexpr int64_t limit = INT64_MAX / Utils::TimeSpan::TicksPerSecond;
  const int64_t kept = seconds > limit ? limit : (seconds < -limit ? -limit : seconds);
  status->LastOnlineTs = Utils::TimeSpan(kept * Utils::TimeSpan::TicksPerSecond);
  return status;
}

void SocialPlayerFactory::OnlineStatusFactory::SerializeElement(const SocialPlayer& player, AttrDic& dic) {
  auto status = player.GetComponent<SocialPlayer::OnlineStatus>();
  if (!status) return;
  auto online = MakeAttr<AttrDic>();
  online->SetValue(OnlineKey, status->Online);
  // Whole seconds only: the division drops a fraction toward zero, so 1.5 seconds is written as 1.
  online->SetValue(LastOnlineKey,
                   static_cast<int64_t>(status->LastOnlineTs.Ticks() / Utils::TimeSpan::TicksPerSecond));
  dic.Set(OnlineStatusKey, online);
}

SocialPlayerFactory::SocialPlayerFactory() {
  _factories.push_back(std::make_shared<BasicDataFactory>());
  _factories.push_back(std::make_shared<OnlineStatusFactory>());
}

std::shared_ptr<SocialPlayer> SocialPlayerFactory::CreateSocialPlayer(const AttrDic& dic) const {
  auto player = std::make_shared<SocialPlayer>();
  ParseSocialPlayer(*player, dic);
  return player;
}

void SocialPlayerFactory::ParseSocialPlayer(SocialPlayer& player, const AttrDic& dic) const {
  // Components that no factory produces stay on the player, so a player parsed again keeps them.
  for (const auto& factory : _factories)
    if (auto component = factory->CreateElement(dic)) player.AddComponent(std::move(component));
}

Attributes::AttrPtr<AttrDic> SocialPlayerFactory::SerializeSocialPlayer(const SocialPlayer& player) const {
  auto dic = MakeAttr<AttrDic>();
  for (const auto& factory : _factories) factory->SerializeElement(player, *dic);
  return dic;
}

// Appended last, so on parsing its component wins over a built-in one of the same class. Null is
// ignored.
void SocialPlayerFactory::AddFactory(std::shared_ptr<IFactory> factory) {
  if (factory) _factories.push_back(std::move(factory));
}

}  // namespace Lanternfold::Social
