/*
 * Gives the container tests two unrelated interfaces and small implementations whose text ids show
 * how an object graph was put together. Wrapper asks the service it holds for its id, so nesting
 * can be read from one string, while Disposable writes to a log it shares with the test.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

// Small services shared by the container tests.
namespace DiTest {

struct IService {
  virtual ~IService() = default;
  virtual std::string Id() const = 0;
};

struct IOther {
  virtual ~IOther() = default;
};

struct Service : Engyn::Object, IService {
  explicit Service(std::string id = "s") : id(std::move(id)) {}
  std::string Id() const override { return id; }
  std::string id;
};

// Wraps another service: its id reads "w(inner)".
struct Wrapper : Engyn::Object, IService {
  Wrapper(std::string name, std::shared_ptr<IService> inner)
      : name(std::move(name)), inner(std::move(inner)) {}
  // Without an inner service, Wrapper("a", nullptr) reads "a(none)".
  std::string Id() const override { return name + "(" + (inner ? inner->Id() : "none") + ")"; }
  std::string name;
  std::shared_ptr<IService> inner;
};

struct Other : Engyn::Object, IOther {};

// Counts its disposals into a shared log.
struct Disposable : Engyn::Object, IService, Engyn::IDisposable {
  Disposable(std::string id, std::shared_ptr<std::vector<std::string>> log)
      : id(std::move(id)), log(std::move(log)) {}
  std::string Id() const override { return id; }
  // Appends on every call, so the log keeps the disposal order and a second disposal shows as a
  // repeated id.
  void Dispose() override { log->push_back(id); }
  std::string id;
  std::shared_ptr<std::vector<std::string>> log;
};

}  // namespace DiTest
