/*
 * Pins down which binding wins, when factories, setups and listeners run, what a failure leaves
 * behind, and what Dispose touches. The container tests build their own DependencyContainer, add
 * bindings, resolve, and compare recorded strings or counters with exact values, so a changed
 * order fails just like a changed result. Decorated services spell out their nesting as text:
 * w2(w1(a)) is a wrapped by w1 and then by w2. Callbacks mostly write to locals captured by
 * reference, which are therefore declared before the resolves that run them.
 */
#include "framework/dependency/DependencyContainer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/dependency/DependencyLoopException.hpp"
#include "framework/dependency/tests/TestServices.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;

// Each call makes a new object, so two bindings with the same id still hold different instances.
std::shared_ptr<IService> Make(const std::string& id) {
  return std::make_shared<Service>(id);
}

// Null reads as "none", so a table row can expect an unbound service without dereferencing it.
std::string IdOf(const std::shared_ptr<IService>& s) {
  return s ? s->Id() : "none";
}

// Keeps the order of the list, so comparisons check sequence as well as content.
template <class S>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<S>>& list) {
  std::vector<std::string> ids;
  for (const auto& s : list) ids.push_back(IdOf(s));
  return ids;
}

// Adds a decorator whose wrappers show `name` around the inner id. The name is captured by value
// because the method runs at resolve time, when the caller's string may be gone.
void Wrap(IBindingContainer& c, const std::string& name, std::optional<std::string> tag = std::nullopt,
          int prio = 1) {
  c.Decorate<IService>(tag, prio).WithMethod([name](IResolutionContainer&, std::shared_ptr<IService> inner) {
    return std::make_shared<Wrapper>(name, inner);
  });
}

TEST(BindingKey, EqualityHashAndText) {
  BindingKey untagged = BindingKey::Create<Service>();
  BindingKey empty = BindingKey::Create<Service>("");
  BindingKey tagged = BindingKey::Create<Service>("x");
  EXPECT_EQ(untagged, BindingKey::Create<Service>());
  EXPECT_EQ(tagged, BindingKey::Create(Engyn::TypeOf<Service>(), "x"));
  EXPECT_EQ(tagged.Hash(), BindingKey::Create<Service>("x").Hash());
  // No tag and an empty tag are different keys for the container, whereas the dependency graph
  // gives both the same node.
  EXPECT_NE(untagged, empty);
  EXPECT_NE(untagged, BindingKey::Create<IService>());
  EXPECT_EQ(BindingKey().Hash(), 0u);
  // The space before the bracket stays even without a tag; the loop message tested further down is
  // compared with it exactly.
  EXPECT_EQ(untagged.ToString(), "[BindingKey DiTest.Service ]");
  EXPECT_EQ(tagged.ToString(), "[BindingKey DiTest.Service x]");
}

// Which binding wins, for single resolves and lists alike.
TEST(DependencyContainer, PriorityAndOrder) {
  // One row of the table: `single` is the id of the one resolved service, "none" for null, and
  // `list` holds the ids of the whole list in order. `install` is a function because it is run on
  // two containers.
  struct Case {
    const char* name;
    std::function<void(IBindingContainer&)> install;
    std::optional<std::string> tag;
    std::string single;
    std::vector<std::string> list;
  };
  // Returns a step that binds later, with copies of its arguments. Make runs inside the step, so
  // the two containers of a row never share an instance.
  auto bind = [](const char* id, int prio = 1, std::optional<std::string> tag = std::nullopt) {
    return [=](IBindingContainer& c) { c.Bind<IService>(tag, prio).ToInstance(Make(id)); };
  };
  // Runs the steps in the order given, which matters because that order settles ties between equal
  // priorities.
  auto all = [](std::vector<std::function<void(IBindingContainer&)>> steps) {
    return [=](IBindingContainer& c) {
      for (const auto& step : steps) step(c);
    };
  };
  // Only the highest priority present counts: a and b at 1 with c at 2 give c alone, while a and b
  // both at 1 give a as the single and a, b as the list. A default at 0 drops out whether it is
  // added before or after. Decorators read the other way round, as the higher priority wraps
  // first: w1 at 1 and w2 at 2 give w1(w2(a)). With equal priorities the one added first wraps
  // first, giving w2(w1(a)).
  const std::vector<Case> cases = {
      {"nothing bound", all({}), std::nullopt, "none", {}},
      {"first added wins", all({bind("a"), bind("b")}), std::nullopt, "a", {"a", "b"}},
      {"default loses to a later normal", all({bind("d", 0), bind("a")}), std::nullopt, "a", {"a"}},
      {"default loses to an earlier normal", all({bind("a"), bind("d", 0)}), std::nullopt, "a", {"a"}},
      {"default alone", all({bind("d", 0)}), std::nullopt, "d", {"d"}},
      {"higher priority added last", all({bind("a"), bind("b"), bind("c", 2)}), std::nullopt, "c", {"c"}},
      {"none, empty and named tags", all({bind("a"), bind("e", 1, ""), bind("x", 1, "x")}), "", "e", {"e"}},
      {"tag picks its own", all({bind("a"), bind("e", 1, ""), bind("x", 1, "x")}), "x", "x", {"x"}},
      {"untagged ignores tagged", all({bind("x", 1, "x"), bind("a")}), std::nullopt, "a", {"a"}},
      {"decorated", all({bind("a"), [](auto& c) { Wrap(c, "w"); }}), std::nullopt, "w(a)", {"w(a)"}},
      {"equal decorators: last added outermost",
       all({bind("a"), [](auto& c) { Wrap(c, "w1"); }, [](auto& c) { Wrap(c, "w2"); }}),
       std::nullopt,
       "w2(w1(a))",
       {"w2(w1(a))"}},
      {"higher-priority decorator innermost",
       all({bind("a"), [](auto& c) { Wrap(c, "w1"); }, [](auto& c) { Wrap(c, "w2", std::nullopt, 2); }}),
       std::nullopt,
       "w1(w2(a))",
       {"w1(w2(a))"}},
      {"each binding of a list decorated",
       all({bind("a"), bind("b"), [](auto& c) { Wrap(c, "w"); }}),
       std::nullopt,
       "w(a)",
       {"w(a)", "w(b)"}},
      {"tagged decorator leaves the untagged key",
       all({bind("a"), bind("x", 1, "x"), [](auto& c) { Wrap(c, "w", "x"); }}),
       std::nullopt,
       "a",
       {"a"}},
      {"tagged decorator on its key",
       all({bind("a"), bind("x", 1, "x"), [](auto& c) { Wrap(c, "w", "x"); }}),
       "x",
       "w(x)",
       {"w(x)"}},
      {"decorated tagged lookup",
       all({[](auto& c) { c.template Bind<Service>().ToInstance(std::make_shared<Service>("s")); },
            [](auto& c) { c.template Bind<IService>("x").template ToLookup<Service>(); },
            [](auto& c) { Wrap(c, "w", "x"); }}),
       "x",
       "w(s)",
       {"w(s)"}},
      {"lookup default loses to a normal binding",
       all({[](auto& c) { c.template Bind<Service>().ToInstance(std::make_shared<Service>("s")); },
            [](auto& c) { c.template BindDefault<IService>().template ToLookup<Service>(); }, bind("a")}),
       std::nullopt,
       "a",
       {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DependencyContainer single;
    c.install(single);
    EXPECT_EQ(IdOf(single.Resolve<IService>(c.tag)), c.single);
    // A second container, so the list cannot benefit from anything the single resolve has already
    // made.
    DependencyContainer list;
    c.install(list);
    EXPECT_EQ(Ids(list.ResolveList<IService>(c.tag)), c.list);
  }
}

TEST(DependencyContainer, PlainValuesAreBoxedAndReturnedByValue) {
  DependencyContainer c;
  c.Bind<int>("retries").ToInstance(3);
  c.BindDefault<std::string>().ToInstance(std::string("default"));
  c.Bind<bool>("flag").ToMethod([](IResolutionContainer&) { return true; });
  EXPECT_EQ(c.Resolve<int>("retries"), 3);
  EXPECT_EQ(c.Resolve<std::string>(), "default");
  EXPECT_TRUE(c.Resolve<bool>("flag"));
  EXPECT_EQ(c.ResolveList<int>("retries"), std::vector<int>{3});
  EXPECT_TRUE(c.HasBinding<int>("retries"));
  // The int is bound under "retries" alone, and a tagged binding does not answer for the untagged
  // key.
  EXPECT_FALSE(c.HasBinding<int>());
  // Nothing bound is an error for a value, but none for a service.
  EXPECT_THROW(c.Resolve<int>(), Engyn::NullReferenceError);
  EXPECT_EQ(c.Resolve<IService>(), nullptr);
}

TEST(DependencyContainer, WrongTypeIsACastError) {
  DependencyContainer c;
  c.Bind<Other>().ToSingle();
  // Both lookups reach an existing instance, but neither an Other nor an int can be handed out as
  // IService, so the resolve throws instead of giving null.
  c.Bind<IService>().ToLookup<Other>();
  c.Bind<IService>("value").ToLookup<int>();
  // Bound after the lookup that leads to it: a lookup names a key and is followed only when
  // resolved, so the order of these two does not matter.
  c.Bind<int>().ToInstance(1);
  EXPECT_THROW(c.Resolve<IService>(), Engyn::InvalidCastError);
  EXPECT_THROW(c.Resolve<IService>("value"), Engyn::InvalidCastError);
  // A binding of another kind that hands out the wrong type: the typed resolve still checks.
  struct Raw : IBinding {
    ObjectPtr Resolve(IResolutionContainer&) override { return std::make_shared<Other>(); }
    void OnResolved(IResolutionContainer&, const ObjectPtr&) override {}
    void Dispose() override {}
  };
  // AddBinding accepts the mismatched pair of binding and key without complaint; the error appears
  // at the typed Resolve.
  c.AddBinding(std::make_shared<Raw>(), BindingKey::Create<IService>("raw"), 1);
  EXPECT_THROW(c.Resolve<IService>("raw"), Engyn::InvalidCastError);
  EXPECT_THROW(c.Resolve<IService>("raw"), Engyn::InvalidCastError) << "also once resolved";
  // The failed casts above leave Other's own binding usable.
  EXPECT_NE(c.Resolve<Other>(), nullptr);
}

// The first resolve makes the instance, sets it up and tells the listener; the second returns the
// same pointer and repeats none of that. The setup receives the concrete Service that the factory
// returned, although the binding is for IService.
TEST(DependencyContainer, SingleIsMadeOnceAndSetUpOnce) {
  DependencyContainer c;
  int made = 0, setups = 0;
  c.Bind<IService>().ToMethod(
      [&](IResolutionContainer&) {
        ++made;
        return std::make_shared<Service>("a");
      },
      [&](IResolutionContainer&, std::shared_ptr<Service>) { ++setups; });
  int heard = 0;
  c.Listen<IService>().Then([&](IResolutionContainer&, std::shared_ptr<IService>) { ++heard; });
  auto first = c.Resolve<IService>();
  auto second = c.Resolve<IService>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(heard, 1);
}

// Factories run when first resolved; setups and listeners after the outermost resolve, in the
// order creation began; a setup's own resolves complete at once.
TEST(DependencyContainer, DeferredCompletionOrder) {
  DependencyContainer c;
  std::vector<std::string> log;
  auto setup = [&log](const char* name) {
    return [&log, name](IResolutionContainer&, std::shared_ptr<Service>) {
      log.push_back(std::string("setup ") + name);
    };
  };
  c.Bind<Service>("a").ToMethod(
      [&](IResolutionContainer& r) {
        log.push_back("make a");
        // The factory of a gets b while b's setup is still pending, so the id read here is "b"; it
        // becomes "b set up" only after a has been completed.
        auto b = r.Resolve<Service>("b");
        log.push_back(b && b->id == "b" ? "a got b, not set up" : "a got nothing");
        return std::make_shared<Service>("a");
      },
      [&](IResolutionContainer& r, std::shared_ptr<Service>) {
        log.push_back("setup a");
        // This resolve finishes c entirely, setup and listener included, before it returns, which
        // puts the three c lines between "setup a" and "setup a done".
        r.Resolve<Service>("c");
        log.push_back("setup a done");
      });
  c.Bind<Service>("b").ToMethod(
      [&](IResolutionContainer&) {
        log.push_back("make b");
        return std::make_shared<Service>("b");
      },
      [&](IResolutionContainer&, std::shared_ptr<Service> b) {
        b->id = "b set up";
        log.push_back("setup b");
      });
  c.Bind<Service>("c").ToMethod(
      [&](IResolutionContainer&) {
        log.push_back("make c");
        return std::make_shared<Service>("c");
      },
      setup("c"));
  for (const char* tag : {"a", "b", "c"}) {
    c.Listen<Service>(tag).Then([&log, tag](IResolutionContainer&, std::shared_ptr<Service>) {
      log.push_back(std::string("heard ") + tag);
    });
  }
  c.Resolve<Service>("a");
  // Creation of a began first, although b was finished first, so a is completed before b. An
  // instance's listener follows directly after its setup, and b's pair comes last.
  EXPECT_EQ(
      log, (std::vector<std::string>{"make a", "make b", "a got b, not set up", "setup a", "make c",
                                     "setup c", "heard c", "setup a done", "heard a", "setup b", "heard b"}));
}

TEST(DependencyContainer, ListenersHearThroughLookups) {
  DependencyContainer c;
  c.Bind<Service>().ToSingle();
  c.Bind<IService>().ToLookup<Service>();
  std::vector<std::shared_ptr<IService>> heard;
  c.Listen<IService>().Then(
      [&](IResolutionContainer&, std::shared_ptr<IService> s) { heard.push_back(std::move(s)); });

  auto direct = c.Resolve<Service>();
  ASSERT_EQ(heard.size(), 1u) << "told of Service's instance under the lookup's key";
  EXPECT_EQ(heard[0], direct);
  // The lookup gives the same object, but its binding completes separately, so the listener hears
  // of that object again. A listener that acts once per instance has to recognise repeats itself.
  auto viaLookup = c.Resolve<IService>();
  EXPECT_EQ(viaLookup, direct);
  ASSERT_EQ(heard.size(), 2u) << "told again when the lookup's own binding completes";
  EXPECT_EQ(heard[1], direct);
}

TEST(DependencyContainer, ListenerAddedTwiceIsCalledOnce) {
  struct Counter : IListener {
    int calls = 0;
    void OnResolved(IResolutionContainer&, const BindingKey&, const ObjectPtr&) override { ++calls; }
  };
  DependencyContainer c;
  auto counter = std::make_shared<Counter>();
  auto key = BindingKey::Create<Service>();
  // The key is repeated within this call and the listener is added again in the next; neither
  // repeat may lead to a second call.
  c.AddListener(counter, {key, key});
  c.AddListener(counter, {key});
  c.Bind<Service>().ToSingle();
  c.Resolve<Service>();
  EXPECT_EQ(counter->calls, 1);
}

// Lookups from I1 -> I2 -> I3 -> I1 around a bound Service: notification ends, each key once.
TEST(DependencyContainer, LookupCycleLongerThanTwoEnds) {
  struct I1 {
    virtual ~I1() = default;
  };
  struct I2 : I1 {};
  struct I3 : I2 {};
  DependencyContainer c;
  auto k1 = BindingKey::Create<I1>(), k2 = BindingKey::Create<I2>(), k3 = BindingKey::Create<I3>();
  auto service = BindingKey::Create<Service>();
  // The first key looks up the second, so news of Service spreads to k1, then to k2 and k3, and
  // from k3 back to k1. Without a check for keys already told, it would go round for ever.
  c.AddLookup(k1, service);
  c.AddLookup(k2, k1);
  c.AddLookup(k3, k2);
  c.AddLookup(k1, k3);
  c.Bind<Service>().ToSingle();
  int heard = 0;
  struct Counter : IListener {
    int* calls;
    explicit Counter(int* c) : calls(c) {}
    void OnResolved(IResolutionContainer&, const BindingKey&, const ObjectPtr&) override { ++*calls; }
  };
  // One listener under three different keys is called once for each of them; only a repeat of the
  // same key is dropped.
  c.AddListener(std::make_shared<Counter>(&heard), {k1, k2, k3});
  c.Resolve<Service>();
  EXPECT_EQ(heard, 3) << "once under each of I1, I2 and I3";
}

TEST(DependencyContainer, DisposesEachServiceOnceInOrderHeard) {
  auto log = std::make_shared<std::vector<std::string>>();
  DependencyContainer c;
  c.Bind<Disposable>("a").ToMethod(
      [log](IResolutionContainer&) { return std::make_shared<Disposable>("a", log); });
  c.Bind<Disposable>("b").ToMethod(
      [log](IResolutionContainer&) { return std::make_shared<Disposable>("b", log); });
  c.Bind<IService>().ToLookup<Disposable>("a");
  // Several lookups lead to "a".
  c.Bind<Engyn::IDisposable>().ToLookup<Disposable>("a");
  // The instance of "a" can now be reached as IDisposable both directly and through IService, yet
  // it must be disposed once.
  c.Bind<Engyn::IDisposable>().ToLookup<IService>();
  c.Bind<Engyn::IDisposable>().ToLookup<Disposable>("b");
  // b is resolved before a, and disposal follows that order, although a was bound first.
  c.Resolve<Disposable>("b");
  c.Resolve<IService>();
  // Handed-over instances stay with their owners; an unused instance binding is disposed by it.
  c.Bind<Disposable>("given").ToInstance(std::make_shared<Disposable>("given", log));
  c.Bind<Disposable>("kept").ToInstance(std::make_shared<Disposable>("kept", log));
  // Once resolved, this instance is left alone by Dispose, so "kept" must be missing from the log.
  // "given" is never resolved, so its binding disposes it, ahead of the services the container
  // made.
  auto kept = c.Resolve<Disposable>("kept");
  c.Dispose();
  EXPECT_EQ(*log, (std::vector<std::string>{"given", "b", "a"}));
  // Dispose also drops the bindings, so a later resolve finds nothing bound and gives null rather
  // than an error.
  EXPECT_FALSE(c.HasBinding<Disposable>("a"));
  EXPECT_EQ(c.Resolve<IService>(), nullptr);
}

struct A : Engyn::Object {};
struct B : Engyn::Object {};

TEST(DependencyContainer, LoopReportsItsKeysAndLeavesTheContainerWorking) {
  DependencyContainer c;
  bool loop = true;
  int setups = 0;
  // While `loop` is true, A's factory asks for B and B's factory asks for A, so resolving A comes
  // back to A before either exists.
  c.Bind<A>().ToMethod(
      [](IResolutionContainer& r) {
        r.Resolve<B>();
        return std::make_shared<A>();
      },
      [&](IResolutionContainer&, std::shared_ptr<A>) { ++setups; });
  c.Bind<B>().ToMethod(
      [&loop](IResolutionContainer& r) {
        if (loop) r.Resolve<A>();
        return std::make_shared<B>();
      },
      [&](IResolutionContainer&, std::shared_ptr<B>) { ++setups; });
  // Caught by hand rather than with EXPECT_THROW, as both the message and the list of keys are
  // examined.
  try {
    c.Resolve<A>();
    FAIL() << "no loop reported";
  } catch (const DependencyLoopException& e) {
    // The message names the key that was met a second time. The keys trace the path from its first
    // appearance to its second: A, B, A.
    EXPECT_STREQ(e.what(), "Detected dependency loop while resolving [BindingKey DiTest.A ]");
    std::vector<std::string> keys;
    for (const auto& k : e.Keys()) keys.push_back(k.ToString());
    EXPECT_EQ(keys, (std::vector<std::string>{"[BindingKey DiTest.A ]", "[BindingKey DiTest.B ]",
                                              "[BindingKey DiTest.A ]"}));
  }
  loop = false;
  // The failed resolve has to take its keys off the path in progress. If A were still on it, this
  // call would be reported as a loop at once.
  EXPECT_NE(c.Resolve<A>(), nullptr) << "no false loop after the failure";
  // One setup for A and one for B, both from the second attempt; the failed one completed nothing.
  EXPECT_EQ(setups, 2);
}

TEST(DependencyContainer, FailedFactoryCanBeRetriedAndItsDependenciesAreCompleted) {
  DependencyContainer c;
  bool fail = true;
  int made = 0;
  std::vector<std::string> setups;
  c.Bind<Service>("dep").ToMethod(
      [](IResolutionContainer&) { return std::make_shared<Service>("dep"); },
      [&](IResolutionContainer&, std::shared_ptr<Service>) { setups.push_back("dep"); });
  c.Bind<Service>("top").ToMethod(
      [&](IResolutionContainer& r) {
        ++made;
        r.Resolve<Service>("dep");
        if (fail) throw Engyn::InvalidOperationError("factory failed");
        return std::make_shared<Service>("top");
      },
      [&](IResolutionContainer&, std::shared_ptr<Service>) { setups.push_back("top"); });
  // The inner try checks the message and rethrows, so that EXPECT_THROW can still check the type.
  EXPECT_THROW(
      {
        try {
          c.Resolve<Service>("top");
        } catch (const Engyn::InvalidOperationError& e) {
          EXPECT_STREQ(e.what(), "factory failed");
          throw;
        }
      },
      Engyn::InvalidOperationError);
  // "dep" has been made, but its setup waits for the outermost resolve, and that one failed.
  EXPECT_TRUE(setups.empty());
  // The dependency made before the failure is completed before anything else is handed out.
  EXPECT_EQ(c.Resolve<Service>("dep")->id, "dep");
  EXPECT_EQ(setups, std::vector<std::string>{"dep"});
  fail = false;
  EXPECT_EQ(c.Resolve<Service>("top")->id, "top");
  // Once for the failure and once for the retry: a factory that throws leaves nothing cached.
  // "dep" is reused, so its setup is not repeated.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(setups, (std::vector<std::string>{"dep", "top"}));
}

TEST(DependencyContainer, FailedDecoratorLeavesNoHalfChain) {
  DependencyContainer c;
  bool fail = true;
  int made = 0;
  c.Bind<IService>().ToMethod([&](IResolutionContainer&) {
    ++made;
    return Make("a");
  });
  // Added first, so w1 has already wrapped the service when the next decorator throws, and the
  // failure hits a chain that is half built.
  Wrap(c, "w1");
  c.Decorate<IService>().WithMethod([&](IResolutionContainer&, std::shared_ptr<IService> inner) {
    if (fail) throw Engyn::InvalidOperationError("decorator failed");
    return std::make_shared<Wrapper>("w2", inner);
  });
  EXPECT_THROW(c.Resolve<IService>(), Engyn::InvalidOperationError);
  fail = false;
  EXPECT_EQ(IdOf(c.Resolve<IService>()), "w2(w1(a))");
  // The retry starts again from the factory instead of reusing the instance made in the failed
  // attempt.
  EXPECT_EQ(made, 2);
  // Each decorator's wrappers, without a stale one from the failed chain.
  EXPECT_EQ(Ids(c.ResolveList<Wrapper>()), (std::vector<std::string>{"w1(a)", "w2(w1(a))"}));
}

TEST(DependencyContainer, DecoratorSetupRunsForEveryWrapperSoFar) {
  DependencyContainer c;
  c.Bind<IService>().ToInstance(Make("a"));
  c.Bind<IService>().ToInstance(Make("b"));
  std::vector<std::string> setups;
  c.Decorate<IService>().WithMethod(
      [](IResolutionContainer&, std::shared_ptr<IService> inner) {
        return std::make_shared<Wrapper>("w", inner);
      },
      [&](IResolutionContainer&, std::shared_ptr<Wrapper> w) { setups.push_back(w->Id()); });
  EXPECT_EQ(Ids(c.ResolveList<IService>()), (std::vector<std::string>{"w(a)", "w(b)"}));
  // The setup runs for w(a) when that is the only wrapper, then for both w(a) and w(b) once the
  // second exists: three calls for two wrappers. A decorator's setup must therefore tolerate
  // seeing the same wrapper again.
  EXPECT_EQ(setups, (std::vector<std::string>{"w(a)", "w(a)", "w(b)"}));
}

TEST(DependencyContainer, WrapperKeyWithoutBindingGivesTheFirstWrapper) {
  DependencyContainer c;
  c.Bind<IService>().ToInstance(Make("a"));
  Wrap(c, "w1");
  Wrap(c, "w2");
  // Nothing is bound to Wrapper and no IService has been resolved yet, so this request has to
  // build the chain itself. It gives the innermost wrapper, while IService gives the outermost.
  EXPECT_EQ(IdOf(c.Resolve<Wrapper>()), "w1(a)");
  EXPECT_EQ(IdOf(c.Resolve<IService>()), "w2(w1(a))");
}

TEST(DependencyContainer, ListIsResolvedLazily) {
  DependencyContainer c;
  std::vector<std::string> made;
  for (const char* id : {"a", "b"}) {
    c.Bind<IService>().ToMethod([&made, id](IResolutionContainer&) {
      made.push_back(id);
      return Make(id);
    });
  }
  // Returning false ends the walk after the first item, so the factory of b must not run.
  c.ResolveListCoroutine(BindingKey::Create<IService>(), [](const ObjectPtr&) { return false; });
  EXPECT_EQ(made, std::vector<std::string>{"a"});
}

TEST(DependencyContainer, ServiceListingItsOwnTypeGetsTheOthers) {
  DependencyContainer c;
  std::vector<std::string> seen;
  c.Bind<IService>().ToInstance(Make("a"));
  c.Bind<IService>().ToMethod([&](IResolutionContainer& r) {
    // The factory lists the type it is itself making. Its own binding is left out instead of being
    // reported as a loop, so `seen` holds a and c.
    seen = Ids(r.ResolveList<IService>());
    return Make("self");
  });
  c.Bind<IService>().ToInstance(Make("c"));
  // The outer list keeps the order of the bindings, even though c was already resolved from inside
  // the factory of "self".
  EXPECT_EQ(Ids(c.ResolveList<IService>()), (std::vector<std::string>{"a", "self", "c"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

TEST(DependencyContainer, DoubleListenerCallsBackOncePerPair) {
  using B = Wrapper;
  // Within this test B is an alias of Wrapper and hides the struct B declared above.
  DependencyContainer c;
  c.Bind<Service>().ToInstance(std::make_shared<Service>("a"));
  c.Bind<B>("1").ToInstance(std::make_shared<B>("b1", nullptr));
  c.Bind<B>("2").ToInstance(std::make_shared<B>("b2", nullptr));
  std::vector<std::string> pairs;
  c.Listen<Service, B>(std::nullopt, "1")
      .Then([&](IResolutionContainer&, const std::shared_ptr<Service>& a, const std::shared_ptr<B>& b) {
        pairs.push_back(a->id + "+" + b->name);
      });
  auto& two = c.Listen<Service, B>(std::nullopt, "2");
  two.Then([&](IResolutionContainer&, const std::shared_ptr<Service>& a, const std::shared_ptr<B>& b) {
    pairs.push_back(a->id + "+" + b->name);
  });
  c.Resolve<B>("1");
  EXPECT_TRUE(pairs.empty()) << "nothing before both halves exist";
  // The Service completes the pair with "1" straight away. The second listener keeps its Service
  // half and calls back only when "2" is resolved.
  c.Resolve<Service>();
  c.Resolve<B>("2");
  EXPECT_EQ(pairs, (std::vector<std::string>{"a+b1", "a+b2"}));
}

// Binds something before it throws, so the test can see that a failed install is not rolled back.
struct FailingInstaller : IInstaller {
  void InstallBindings(IBindingContainer& c) override {
    c.Bind<IService>("partial").ToInstance(Make("p"));
    throw Engyn::InvalidOperationError("install failed");
  }
};
// Counts through a pointer to the caller's int, which lets separate installer objects share one
// count; the int must outlive them.
struct GoodInstaller : IInstaller {
  int* calls;
  explicit GoodInstaller(int* calls) : calls(calls) {}
  void InstallBindings(IBindingContainer& c) override {
    ++*calls;
    c.Bind<IService>().ToInstance(Make("good"));
  }
};

// Errors are marked E and exceptions X, so the expected lines show the level. Plain messages and
// warnings are both stored unmarked and cannot be told apart.
struct CapturingLogger : Lanternfold::Base::Log::ILogger {
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.push_back(std::string(m)); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { lines.push_back(std::string(m)); }
  void LogError(std::string_view m, const Engyn::Object*) override { lines.push_back("E " + std::string(m)); }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    lines.push_back(std::string("X ") + e.what());
  }
};

TEST(DependencyContainer, InstallsOncePerTypeAndGuardedInstallSkipsFailures) {
  DependencyContainer c;
  int calls = 0;
  c.Install(std::make_shared<GoodInstaller>(&calls));
  // A different object of a type already installed: it is skipped, as installs are remembered by
  // type and not by object. The null after it is ignored.
  c.Install(std::make_shared<GoodInstaller>(&calls));
  c.Install(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(c.HasInstalled<GoodInstaller>());

  auto logger = std::make_shared<CapturingLogger>();
  Lanternfold::Base::Log::SetLogger(logger);
  // Behaves like GoodInstaller but is a type of its own, so the earlier install of the base does
  // not cause it to be skipped.
  struct Later : GoodInstaller {
    using GoodInstaller::GoodInstaller;
  };
  std::vector<std::shared_ptr<IInstaller>> list{std::make_shared<FailingInstaller>(),
                                                std::make_shared<Later>(&calls)};
  // The failing installer comes first in the list, so Later being installed proves that the
  // guarded install carries on after an exception.
  DependencyContainerExtensions::Install(c, list);
  // The logger is shared by the whole process, so it is cleared before the checks and does not
  // stay set for later tests.
  Lanternfold::Base::Log::SetLogger(nullptr);

  EXPECT_FALSE(c.HasInstalled<FailingInstaller>()) << "a failing installer is not recorded";
  EXPECT_TRUE(c.HasInstalled<Later>());
  EXPECT_EQ(IdOf(c.Resolve<IService>("partial")), "p") << "bindings added before the failure stay";
#if ORLATH_LOG_KEEPS_LEVEL <= 4
  // One failure gives two lines: an error that names the installer's type, then the exception
  // itself.
  EXPECT_EQ(logger->lines,
            (std::vector<std::string>{"E There was an error while installing DiTest.FailingInstaller",
                                      "X install failed"}));
#endif
}

}  // namespace
}  // namespace DiTest
