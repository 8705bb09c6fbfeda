#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/INetworkClientDelegate.hpp"
#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/connection/INetworkServerDelegate.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace LocalNetworkTests {

using namespace Lanternfold;
using namespace Lanternfold::Network;

// Holds the registrations and runs them when told, as a frame of the update scheduler would.
class FakeScheduler final : public Engyn::Object, public Utils::IUpdateScheduler {
 public:
  struct Registration {
    std::shared_ptr<Utils::IUpdateable> elm;
    Utils::UpdateableTimeMode mode;
    float interval;
  };
  std::map<const Utils::IUpdateable*, Registration> Updateables;
  int Adds = 0;

  // One pass over every registration (interval or not).
  void Tick() {
    std::vector<std::shared_ptr<Utils::IUpdateable>> now;
    for (auto& [key, r] : Updateables) now.push_back(r.elm);
    for (auto& u : now) u->Update();
  }
  const Registration* Find(const Utils::IUpdateable* elm) const {
    auto it = Updateables.find(elm);
    return it == Updateables.end() ? nullptr : &it->second;
  }

  void Add(std::shared_ptr<Utils::IUpdateable> elm, Utils::UpdateableTimeMode mode, float interval) override {
    if (!elm) return;
    ++Adds;
    const Utils::IUpdateable* key = elm.get();
    Updateables[key] = {std::move(elm), mode, interval};
  }
  void Remove(const Utils::IUpdateable* elm) override { Updateables.erase(elm); }
  bool Contains(const Utils::IUpdateable* elm) const override { return Updateables.contains(elm); }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<float>>, Utils::UpdateableTimeMode, float) override {}
  void Remove(const Utils::IDeltaUpdateable<float>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<int>>, Utils::UpdateableTimeIntMode, int) override {}
  void Remove(const Utils::IDeltaUpdateable<int>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<int>*) const override { return false; }
};

// Writes every event as a line.
class ClientEvents final : public INetworkClientDelegate, public INetworkMessageReceiver {
 public:
  std::string name;
  std::vector<std::string>& log;
  std::vector<NetworkMessageData> data;
  std::vector<std::vector<uint8_t>> bodies;
  ClientEvents(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}

  void OnClientConnected() override { log.push_back(name + " connected"); }
  void OnClientDisconnected() override { log.push_back(name + " disconnected"); }
  void OnMessageReceived(const NetworkMessageData& d) override {
    log.push_back(name + " data " + d.ToString());
  }
  void OnNetworkError(const Base::Error& err) override { log.push_back(name + " error " + err.ToString()); }
  void OnMessageReceived(const NetworkMessageData& d, IO::IReader& reader) override {
    data.push_back(d);
    bodies.push_back(reader.ReadBytes(1 << 20));
    log.push_back(name + " body " + std::to_string(bodies.back().size()));
  }
};

class ServerEvents final : public INetworkServerDelegate, public INetworkMessageReceiver {
 public:
  std::vector<std::string>& log;
  std::vector<NetworkMessageData> data;
  std::vector<std::vector<uint8_t>> bodies;
  explicit ServerEvents(std::vector<std::string>& l) : log(l) {}

  void OnServerStarted() override { log.push_back("server started"); }
  void OnServerStopped() override { log.push_back("server stopped"); }
  void OnClientConnected(uint8_t id) override { log.push_back("server +" + std::to_string(id)); }
  void OnClientDisconnected(uint8_t id) override { log.push_back("server -" + std::to_string(id)); }
  void OnMessageReceived(const NetworkMessageData& d) override {
    log.push_back("server data " + d.ToString());
  }
  void OnNetworkError(const Base::Error& err) override { log.push_back("server error " + err.ToString()); }
  void OnMessageReceived(const NetworkMessageData& d, IO::IReader& reader) override {
    data.push_back(d);
    bodies.push_back(reader.ReadBytes(1 << 20));
    log.push_back("server body " + std::to_string(bodies.back().size()));
  }
};

inline NetworkMessageData Typed(uint8_t type, std::optional<std::vector<uint8_t>> ids = std::nullopt) {
  NetworkMessageData d;
  d.MessageType = type;
  d.ClientIds = std::move(ids);
  return d;
}

}  // namespace LocalNetworkTests
