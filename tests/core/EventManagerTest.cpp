// The event bus: order, snapshot dispatch, re-entrancy, duplicates, removal, the text form,
// and the active-object filter of event-aware components.
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Drives the event bus of a launched game and records each handler call in calls_, so a test can
// compare the exact sequence. The addresses of a_, b_ and c_ serve as owner keys for Register and
// UnRegister, and their values are not used. The later tests use components as owners, where being
// active or destroyed decides whether an event arrives. SetUp must launch the game before it
// fetches the bus, which belongs to that run.
class EventBus : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    bus_ = GameEntry::Event();
  }
  EventManager* bus_ = nullptr;
  std::vector<std::string> calls_;
  int a_ = 0, b_ = 0, c_ = 0;  // owners
};

TEST_F(EventBus, HandlersRunInRegistrationOrderWithTheEventValue) {
  bus_->Register(EventID::RefreshMoney, &a_,
                 [&](int id, const EventParams&) { calls_.push_back("a" + std::to_string(id)); });
  bus_->Register(EventID::RefreshMoney, &b_,
                 [&](int id, const EventParams&) { calls_.push_back("b" + std::to_string(id)); });
  bus_->Send(EventID::RefreshMoney);
  bus_->Send(EventID::BuildFinish);  // nobody listens: nothing happens
  // RefreshMoney has the value 20, and the handler receives that value as its id, hence "a20" and
  // "b20".
  EXPECT_EQ(calls_, (std::vector<std::string>{"a20", "b20"}));
}

TEST_F(EventBus, ASendCallsTheHandlersRegisteredWhenItBegan) {
  // The first handler changes the list while it is being sent: it removes b_ and adds c_. The send
  // in progress still calls b_ and leaves c_ out; both changes count from the next send.
  bus_->Register(EventID::RefreshTask, &a_, [&](int, const EventParams&) {
    calls_.push_back("a");
    bus_->UnRegister(EventID::RefreshTask, &b_);
    bus_->Register(EventID::RefreshTask, &c_,
                   [&](int, const EventParams&) { calls_.push_back("c"); });
  });
  bus_->Register(EventID::RefreshTask, &b_,
                 [&](int, const EventParams&) { calls_.push_back("b"); });
  bus_->Send(EventID::RefreshTask);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a", "b"}));
  calls_.clear();
  // Without this the second send would run the first handler again and register c_ a second time.
  bus_->UnRegister(EventID::RefreshTask, &a_);
  bus_->Send(EventID::RefreshTask);
  EXPECT_EQ(calls_, (std::vector<std::string>{"c"}));
}

TEST_F(EventBus, NestedSendsFinishBeforeTheOuterSendGoesOn) {
  // Send is synchronous: the inner event reaches its handler before this call returns, so "inner"
  // lands between the two outer entries instead of after them.
  bus_->Register(EventID::BuildFinish, &a_, [&](int, const EventParams&) {
    calls_.push_back("outer-1");
    bus_->Send(EventID::RefreshMoney);
  });
  bus_->Register(EventID::BuildFinish, &b_,
                 [&](int, const EventParams&) { calls_.push_back("outer-2"); });
  bus_->Register(EventID::RefreshMoney, &c_,
                 [&](int, const EventParams&) { calls_.push_back("inner"); });
  bus_->Send(EventID::BuildFinish);
  EXPECT_EQ(calls_, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST_F(EventBus, DuplicatesRunTwiceAndUnRegisterTakesOneAway) {
  auto h = [&](int, const EventParams& p) { calls_.push_back(ParamText(p, 0)); };
  bus_->Register(EventID::AddCar, &a_, h);
  bus_->Register(EventID::AddCar, &a_, h);
  bus_->Send(EventID::AddCar, {std::string("木材采集区")});
  EXPECT_EQ(calls_.size(), 2u);
  // Both entries have the same owner, and one call removes just one of them, so the next send is
  // heard once: two records from the first send plus one make three.
  bus_->UnRegister(EventID::AddCar, &a_);
  bus_->UnRegister(EventID::AddCar, &b_);  // never registered: no effect
  bus_->Send(EventID::AddCar, {std::string("钢铁采集区")});
  EXPECT_EQ(calls_, (std::vector<std::string>{"木材采集区", "木材采集区", "钢铁采集区"}));
  // Without an owner, UnRegister clears every handler of the event.
  bus_->UnRegister(EventID::AddCar);
  EXPECT_EQ(bus_->HandlerCount(EventID::AddCar), 0u);
}

TEST_F(EventBus, TextFormNamesTheEventByItsValue) {
  bus_->Register(EventID::RefreshMoney, &a_,
                 [&](int id, const EventParams&) { calls_.push_back(std::to_string(id)); });
  // The text is read as a number and names the event with that value, so "20" reaches the
  // RefreshMoney handler. "twenty" calls nobody and leaves an error in the log.
  bus_->Send(std::string("20"));
  bus_->Send(std::string("twenty"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"20"}));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "事件ID不是数字:twenty"));
}

class Listener : public ComponentEx {
 public:
  std::vector<EventID> heard;
  void DoEvent(EventID id, const EventParams& param) override {
    ComponentEx::DoEvent(id, param);
    heard.push_back(id);
  }
};

TEST_F(EventBus, EventAwareComponentsIgnoreEventsWhileInactive) {
  keel::GameObject* go = Engine().GetScene().CreateObject("listener");
  // The test makes no Register call for this component; adding it to an object is enough to have
  // events reach DoEvent.
  auto* listener = go->AddComponent<Listener>();
  bus_->Send(EventID::PlayUpTx, {std::string("木材采集区")});
  go->SetActive(false);
  bus_->Send(EventID::RefreshTask);
  go->SetActive(true);  // what was sent while hidden is not delivered later
  bus_->Send(EventID::lvup);
  EXPECT_EQ(listener->heard, (std::vector<EventID>{EventID::PlayUpTx, EventID::lvup}));
  // The count is compared with its earlier value because other parts of the launched game may
  // listen to the same event. Destroying the object must take away exactly one handler, without
  // waiting for a frame.
  std::size_t before = bus_->HandlerCount(EventID::lvup);
  Engine().GetScene().Destroy(go);
  EXPECT_EQ(bus_->HandlerCount(EventID::lvup), before - 1);
}

TEST(EventIDs, ValuesAreFixedAndGapsKept) {
  // The numbers are part of the interface, since the text form of Send names an event by its
  // value. Renumbering an entry would make such a text reach a different event.
  EXPECT_EQ(kAllEventIDs.size(), 56u);
  EXPECT_EQ(static_cast<int>(EventID::RefreshStudyUI), 12);
  EXPECT_EQ(static_cast<int>(EventID::AddReward), 14);
  EXPECT_EQ(static_cast<int>(EventID::RefreshMoney), 20);
  EXPECT_EQ(static_cast<int>(EventID::CloseHalfUI), 48);
  EXPECT_EQ(static_cast<int>(EventID::RefreshOrderUI), 50);
  EXPECT_EQ(static_cast<int>(EventID::ShowMaterialNum), 59);
}

// A component owner binds its handlers to its life: one destroyed by an earlier handler of the same
// send (and freed before the next send) is never called.
TEST_F(EventBus, AHandlerOfAComponentDestroyedDuringTheSendIsNotCalled) {
  // Unlike the Listener above, this one is a plain engine component with no event code of its own,
  // so the protection has to come from the bus knowing its owner.
  struct Listener : keel::Component {
    int heard = 0;
  };
  keel::GameObject* holder = Engine().GetScene().CreateObject("listener");
  auto* listener = holder->AddComponent<Listener>();
  // Registered first, so it runs before the listener's handler. The size is 1 just after its first
  // record, so the destruction happens once, in the middle of the first send.
  bus_->Register(EventID::RefreshMoney, &a_, [&](int, const EventParams&) {
    calls_.push_back("a");
    if (calls_.size() == 1) Engine().GetScene().Destroy(listener);
  });
  // This handler writes through the listener pointer, so a call after the destruction would touch
  // a dead object.
  bus_->Register(EventID::RefreshMoney, listener, [&, listener](int, const EventParams&) {
    ++listener->heard;
    calls_.push_back("listener");
  });
  bus_->Send(EventID::RefreshMoney);
  // The frame lets the destroyed component be freed. The first send covers an owner destroyed but
  // not yet freed, the second an owner that is gone.
  Frames(1);
  bus_->Send(EventID::RefreshMoney);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a", "a"}));
}

}  // namespace
}  // namespace Oxbeam
