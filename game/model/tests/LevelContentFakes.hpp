#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/network/IHttpClient.hpp"
#include "game/model/GameFiles.hpp"
#include "game/model/IGameFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace ModelTest {

inline std::string FileName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Files in memory, with every write and delete logged by file name, and writes or reads that fail.
class FakeFiles : public Engyn::Object, public IGameFiles {
 public:
  bool Exists(const std::string& path) override { return Files.count(path) != 0; }
  std::string ReadText(const std::string& path) override {
    if (FailReads.count(FileName(path))) throw Engyn::IOError("read failed");
    return Files.at(path);
  }
  void WriteText(const std::string& path, std::string_view text) override {
    Log.push_back("write " + FileName(path));
    if (FailWrites.count(FileName(path))) throw Engyn::IOError("No space left on device");
    Files[path] = std::string(text);
  }
  bool Delete(const std::string& path) override {
    Log.push_back("delete " + FileName(path));
    return Files.erase(path) != 0;
  }

  std::map<std::string, std::string> Files;  // by full path
  std::vector<std::string> Log;
  std::set<std::string> FailWrites;  // by file name
  std::set<std::string> FailReads;
};

// Files on disk, with every write logged by file name.
class RecordingFiles : public GameFiles {
 public:
  void WriteText(const std::string& path, std::string_view text) override {
    Log.push_back(FileName(path));
    GameFiles::WriteText(path, text);
  }
  std::vector<std::string> Log;
};

// An HTTP client that holds every request until the test answers it; Cancel only counts, so an
// answer may still come after it, as some transports deliver.
class HoldingHttpClient : public Engyn::Object, public Lanternfold::Network::IHttpClient {
 public:
  struct Held {
    std::shared_ptr<Lanternfold::Network::HttpRequest> Request;
    Lanternfold::Network::HttpResponseDelegate Delegate;
    int Cancels = 0;
    bool Released = false;
  };
  class Connection : public Lanternfold::Network::IHttpConnection {
   public:
    explicit Connection(std::shared_ptr<Held> held) : _held(std::move(held)) {}
    void Cancel() override { ++_held->Cancels; }
    void Release() override { _held->Released = true; }

   private:
    std::shared_ptr<Held> _held;
  };

  std::shared_ptr<Lanternfold::Network::IHttpConnection> Send(
      std::shared_ptr<Lanternfold::Network::HttpRequest> request,
      Lanternfold::Network::HttpResponseDelegate del) override {
    auto held = std::make_shared<Held>();
    held->Request = std::move(request);
    held->Delegate = std::move(del);
    Sent.push_back(held);
    return std::make_shared<Connection>(held);
  }
  void Dispose() override {}
  // Delivers an answer to request `index`, whatever happened to it (the delegate ignores Release
  // here on purpose: the manager must drop it by itself).
  void Answer(size_t index, int32_t status, std::string_view body = {});

  std::vector<std::shared_ptr<Held>> Sent;
};

}  // namespace ModelTest
