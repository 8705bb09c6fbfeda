/*
 * Keeps one process-wide table of factories by kind name, which registration fills and lookups
 * search; the built-in names are compared directly and never enter it.
 */
#include "platform/engyn/anim/TrackKinds.hpp"

#include <map>

#include "platform/engyn/anim/TimelineAsset.hpp"

namespace Engyn {

namespace {
// Built on first use, so a registration made during static initialization already finds a live
// map.
std::map<std::string, TrackKinds::Factory, std::less<>>& Kinds() {
  static std::map<std::string, TrackKinds::Factory, std::less<>> kinds;
  return kinds;
}
}  // namespace

void TrackKinds::Add(std::string kindName, Factory factory) {
  Kinds()[std::move(kindName)] = std::move(factory);
}

void TrackKinds::Unregister(std::string_view kindName) {
  if (auto it = Kinds().find(kindName); it != Kinds().end()) Kinds().erase(it);
}

bool TrackKinds::IsRegistered(std::string_view kindName) {
  return Find(kindName) != nullptr;
}

// Points into the map's node: adding other kinds leaves it valid, unregistering this one does not.
const TrackKinds::Factory* TrackKinds::Find(std::string_view kindName) {
  auto it = Kinds().find(kindName);
  return it == Kinds().end() ? nullptr : &it->second;
}

bool TrackKinds::IsKnown(std::string_view k) {
  return k == TrackKind::Activation || k == TrackKind::Animation || k == TrackKind::Signal ||
         k == TrackKind::Marker || k == TrackKind::Group || IsRegistered(k);
}

}  // namespace Engyn
