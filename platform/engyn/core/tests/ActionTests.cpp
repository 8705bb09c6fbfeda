/*
 * Pins down how actions compare, how events behave while they are raised, moved or destroyed, how
 * type names read and how exceptions print. The event tests have handlers write to a log and
 * compare the whole log, so the order of calls is checked along with their number.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace {

// OnOther stores the negated value, so the log shows which of the two handlers ran.
struct Listener {
  std::vector<int> seen;
  void OnValue(int v) { seen.push_back(v); }
  void OnOther(int v) { seen.push_back(-v); }
};

TEST(Action, EqualityByTargetAndMemberKeyOrCopy) {
  Listener a, b;
  using A = Engyn::Action<int>;
  EXPECT_EQ(A::Bind(&a, &Listener::OnValue), A::Bind(&a, &Listener::OnValue));
  EXPECT_NE(A::Bind(&a, &Listener::OnValue), A::Bind(&b, &Listener::OnValue));
  EXPECT_NE(A::Bind(&a, &Listener::OnValue), A::Bind(&a, &Listener::OnOther));
  // Two separate lambdas are equal here because only the key is compared; the next line shows that
  // a target, when given, counts too.
  EXPECT_EQ(A::Keyed("k", [](int) {}), A::Keyed("k", [](int) {}));
  EXPECT_NE(A::Keyed(&a, "k", [](int) {}), A::Keyed(&b, "k", [](int) {}));
  // With neither target nor key, an action equals only its own copies, so whoever wants to remove
  // it later must keep one.
  A anon = [](int) {};
  A copy = anon;
  EXPECT_EQ(anon, copy);
  EXPECT_NE(anon, A([](int) {}));
}

TEST(Event, RemovalByEqualityRemovesTheLastEqualEntry) {
  Listener l;
  Engyn::Event<int> ev;
  ev += Engyn::Action<int>::Bind(&l, &Listener::OnValue);
  ev += Engyn::Action<int>::Bind(&l, &Listener::OnOther);
  ev += Engyn::Action<int>::Bind(&l, &Listener::OnValue);
  ev -= Engyn::Action<int>::Bind(&l, &Listener::OnValue);
  ev.Raise(1);
  // Removing the first equal entry instead of the last would leave OnOther in front and give -1,
  // 1.
  EXPECT_EQ(l.seen, (std::vector<int>{1, -1}));
}

TEST(Event, AddAndRemoveDuringARaiseTakeEffectNextRaise) {
  Engyn::Event<> ev;
  std::vector<std::string> log;
  // Kept in variables so that the handler below can remove the very action that was added.
  Engyn::Action<> second = [&] { log.push_back("second"); };
  Engyn::Action<> late = [&] { log.push_back("late"); };
  ev += Engyn::Action<>([&] {
    log.push_back("first");
    ev -= second;
    ev += late;
  });
  ev += second;
  ev.Raise();
  // "second" still runs although it was removed before its turn, and "late" waits for the next
  // raise.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  ev.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, SubscriptionRemovesOnScopeExitAndOutlivesTheEvent) {
  int calls = 0;
  auto ev = std::make_unique<Engyn::Event<>>();
  {
    auto sub = ev->Subscribe([&] { ++calls; });
    ev->Raise();
  }
  ev->Raise();
  EXPECT_EQ(calls, 1);
  // Declared in the outer scope so that its destructor runs after the event is gone. There is no
  // assertion: a touch of freed memory would show as a crash or a sanitizer report.
  auto sub = ev->Subscribe([&] { ++calls; });
  ev.reset();  // the subscription must not touch the freed event
}

// An owner moved into a growing vector keeps its handlers; copying an event is refused.
TEST(Event, MovesWithItsHandlersAndIsNotCopyable) {
  struct Owner {
    Engyn::Event<int> changed;
  };
  EXPECT_FALSE(std::is_copy_constructible_v<Engyn::Event<int>>);
  EXPECT_FALSE(std::is_copy_assignable_v<Engyn::Event<int>>);
  // std::vector moves elements on growth without a fallback to copying only when the move cannot
  // throw.
  EXPECT_TRUE(std::is_nothrow_move_constructible_v<Engyn::Event<int>>);

  std::vector<int> seen;
  std::vector<Owner> owners(1);
  owners[0].changed += [&](int v) { seen.push_back(v); };
  auto sub = owners[0].changed.Subscribe([&](int v) { seen.push_back(-v); });
  // Enough additions to a vector of one to force reallocation, which moves the first owner and its
  // handlers.
  for (int i = 0; i < 16; ++i) owners.emplace_back();
  owners[0].changed.Raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1, -1}));

  // The subscription follows the handlers; the moved-from event is empty and still usable.
  sub.Reset();
  // The subscribed handler went with Reset, so only the first one travels and the log gains 2 but
  // no -2.
  Engyn::Event<int> moved = std::move(owners[0].changed);
  moved.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2}));
  EXPECT_TRUE(owners[0].changed.Empty());
  owners[0].changed += [&](int v) { seen.push_back(v * 10); };
  owners[0].changed.Raise(3);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, 30}));
  // Move assignment replaces the handlers already there: the next raise logs 4, not 40.
  owners[0].changed = std::move(moved);
  owners[0].changed.Raise(4);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, 30, 4}));
}

namespace Sample::Inner {
// Sits inside the unnamed namespace, so the expected "Sample.Inner.Thing" also shows that this
// part is dropped from names.
struct Thing : Engyn::Object {};
template <class T>
struct Box {};
}  // namespace Sample::Inner

TEST(TypeInfo, DottedNames) {
  EXPECT_EQ(Engyn::TypeOf<Sample::Inner::Thing>().FullName(), "Sample.Inner.Thing");
  EXPECT_EQ(Engyn::TypeOf<Sample::Inner::Thing>().Name(), "Thing");
  EXPECT_EQ(Engyn::TypeOf<Sample::Inner::Box<Sample::Inner::Thing>>().Name(), "Box<Sample.Inner.Thing>");
  Sample::Inner::Thing t;
  const Engyn::Object& o = t;
  // Compares addresses: the run-time and compile-time lookups must give the same object.
  EXPECT_EQ(&o.GetType(), &Engyn::TypeOf<Sample::Inner::Thing>());
  EXPECT_TRUE(Engyn::TypeOf<Engyn::Object>().IsInstance(&t));
}

TEST(Exceptions, TextCarriesTypeMessageAndInner) {
  Engyn::ArgumentError inner("bad key");
  Engyn::InvalidOperationError outer("failed", std::make_exception_ptr(inner));
  EXPECT_STREQ(outer.what(), "failed");
  // what() carries the outer message alone; ToString adds the type names and follows the inner
  // exception.
  EXPECT_EQ(outer.ToString(), "InvalidOperationError: failed\n ---> ArgumentError: bad key");
}

}  // namespace
