/*
 * Wires the analytics parts to a player and an event tracker. Construction builds the forwarder
 * that carries wallet changes to Economy; Init() then starts the funnel and registers a callback
 * that writes "language" into the dictionary the tracker hands it. The destructor undoes both
 * links.
 */
#include "game/analytics/TrackingManager.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/analytics/ForwardingEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

namespace {

// Together with `this` it identifies the callback, so the destructor can remove what Init() added
// although it passes a different lambda.
constexpr const char* CommonDataKey = "TrackingManager.CommonDataTrack";

}  // namespace

TrackingManager::TrackingManager() : _context(nullptr, nullptr) {
  ForwardEconomy();
}

TrackingManager::TrackingManager(std::shared_ptr<PlayerModel> player,
                                 std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
    : _context(std::move(player), std::move(tracker)) {
  ForwardEconomy();
}

void TrackingManager::ForwardEconomy() {
  // The lambda holds a raw `this`, so Detach() must run before the manager is gone.
  _economyForwarder = std::make_shared<ForwardingEconomyTracker>(
      [this](const EconomyTrackData& change) { Economy.EconomyTrack(change); });
  _walletTracker = _economyForwarder;
}

TrackingManager::~TrackingManager() {
  // Whoever still holds the wallet's tracker no longer reaches this manager.
  _economyForwarder->Detach();
  // The tracker may outlive the manager when the container lets them go.
  if (_context.Tracker() && Funnel.Started())
    _context.Tracker()->DataSetup().Remove(
        Engyn::Action<const AttrPtr<AttrDic>&>::Keyed(this, CommonDataKey, [](const AttrPtr<AttrDic>&) {}));
}

void TrackingManager::Init() {
  Funnel.Start(_context);
  if (_context.Tracker())
    _context.Tracker()->DataSetup().Add(Engyn::Action<const AttrPtr<AttrDic>&>::Keyed(
        this, CommonDataKey, [this](const AttrPtr<AttrDic>& data) {
          if (data) CommonDataTrack(*data);
        }));
}

void TrackingManager::CommonDataTrack(AttrDic& data) {
  // Read at call time, so a changed language shows in the next event; without a player the value
  // is an empty string.
  data.SetValue("language", _context.Player() ? _context.Player()->CampaignLanguage() : std::string());
}
