/*
 * Implements the player's component store and the text forms used to print it. AddComponent and
 * Find compare exact runtime classes, and the shortcut getters go through that lookup on each
 * call, so they reflect a replaced component at once.
 */
#include "framework/social-framework/SocialPlayer.hpp"

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Social {

namespace {
std::string Pad(int64_t value, int width) {
  std::string text = std::to_string(value);
  // Text already as wide as asked is left whole and not cut. Callers pass values that aren't
  // negative, so no zeros land before a minus sign.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return text;
}
}  // namespace

// With 10,000,000 ticks to the second, -90061.5 seconds gives "-1.01:01:01.5000000": 90061 seconds
// are one day, one hour, one minute and one second.
std::string TimeSpanText(Utils::TimeSpan span) {
  const int64_t ticks = span.Ticks();
  // The magnitude as unsigned, so the most negative span has one too.
  const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const auto perSecond = static_cast<uint64_t>(Utils::TimeSpan::TicksPerSecond);
  const uint64_t totalSeconds = magnitude / perSecond;
  const uint64_t fraction = magnitude % perSecond;
  const uint64_t days = totalSeconds / 86400;
  std::string text = ticks < 0 ? "-" : "";
  if (days != 0) text += std::to_string(days) + ".";
  text += Pad(static_cast<int64_t>(totalSeconds / 3600 % 24), 2) + ":" +
          Pad(static_cast<int64_t>(totalSeconds / 60 % 60), 2) + ":" +
          Pad(static_cast<int64_t>(totalSeconds % 60), 2);
  // Padding keeps the place value: 5 left-over ticks print as ".0000005", not ".5".
  if (fraction != 0) text += "." + Pad(static_cast<int64_t>(fraction), 7);
  return text;
}

std::string FieldLine(std::string_view name, std::string_view value) {
  std::string line = "\t";
  line += name;
  line += ": ";
  line += value;
  line += "\n";
  return line;
}

std::string SocialPlayer::BasicData::ToString() const {
  return "BasicData:\n" + FieldLine("Id", Uid) + FieldLine("Name", Name) +
         FieldLine("Level", std::to_string(Level)) + FieldLine("Score", std::to_string(Score));
}

std::string SocialPlayer::OnlineStatus::ToString() const {
  return "OnlineStatus:\n" + FieldLine("Online", Engyn::BoolText(Online)) +
         FieldLine("LastOnlineTs", TimeSpanText(LastOnlineTs));
}

void SocialPlayer::AddComponent(std::shared_ptr<IComponent> component) {
  if (!component) return;
  // Taken from the object and not from the pointer's type, and before the move below empties the
  // pointer.
  const std::type_index type(typeid(*component));
  for (auto& [stored, held] : _components) {
    if (stored == type) {
      // Overwriting in place keeps the component's position, and with it the order of ToString.
      held = std::move(component);
      return;
    }
  }
  _components.emplace_back(type, std::move(component));
}

std::shared_ptr<SocialPlayer::IComponent> SocialPlayer::Find(std::type_index type) const {
  for (const auto& [stored, held] : _components)
    if (stored == type) return held;
  return nullptr;
}

std::string SocialPlayer::Uid() const {
  auto basic = GetComponent<BasicData>();
  return basic ? basic->Uid : std::string();
}
std::string SocialPlayer::Name() const {
  auto basic = GetComponent<BasicData>();
  return basic ? basic->Name : std::string();
}
int32_t SocialPlayer::Level() const {
  auto basic = GetComponent<BasicData>();
  return basic ? basic->Level : 0;
}
int32_t SocialPlayer::Score() const {
  auto basic = GetComponent<BasicData>();
  return basic ? basic->Score : 0;
}

std::string SocialPlayer::ToString() const {
  std::string text;
  for (const auto& [type, component] : _components) text += component->ToString();
  return text;
}

}  // namespace Lanternfold::Social
