/*
 * Plays the advertising service by hand and checks how the control loads, shows, pays for and
 * replaces a rewarded ad. The scripted service stores each callback it is given, and a test fires
 * it when it likes. Results go through the control's main-thread queue, so a test runs a frame
 * before it expects an effect. The usual path is initialise, load, ready, show, reward, close and
 * load again. Failures stop that path, and rewards are counted in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/managers/AdsControl.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

using engine::testing_support::LogCapture;
using game::AdError;
using game::AdReward;
using game::AdsControl;
using game::AdvertisingService;
using game::RewardedAd;

// An ad the test plays the service's part for: it reports whatever the test says, when it says.
class ScriptedAd : public RewardedAd {
 public:
  // An ad is good for one showing: once shown or destroyed it can't be shown again.
  bool CanShowAd() const override { return !shown && !destroyed; }
  void Show(RewardCallback callback) override {
    shown = true;
    // The callback is kept and not called here, so a test can report the reward late, twice, from
    // another thread or not at all.
    onReward = std::move(callback);
  }
  void Destroy() override { destroyed = true; }
  std::string ResponseInfo() const override { return "scripted"; }

  bool shown = false;
  bool destroyed = false;
  RewardCallback onReward;
};

class ScriptedService : public AdvertisingService {
 public:
  // The queue is held by reference and belongs to the control, so this service must not be used
  // after the control is gone.
  explicit ScriptedService(game::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  void SetPauseGameWhileShowing(bool pause) override { pausesGame = pause; }
  void Initialize(std::function<void()> onComplete) override {
    initialized = std::move(onComplete);
  }
  void RunOnMainThread(std::function<void()> action) override {
    // The action is only queued here. It runs when the control works through its queue during a
    // frame.
    mainThread_.Post(std::move(action));
  }
  void LoadRewardedAd(const std::string& adUnitId, const game::AdRequest&,
                      LoadCallback onLoaded) override {
    requestedUnits.push_back(adUnitId);
    // Requests are kept in order and left unanswered, so the size of this list tells how often the
    // control has asked for an ad.
    loads.push_back(std::move(onLoaded));
  }

  bool pausesGame = false;
  std::function<void()> initialized;
  std::vector<std::string> requestedUnits;
  std::vector<LoadCallback> loads;

 private:
  game::MainThreadQueue& mainThread_;
};

// Runs fn on a thread of its own, as a service with its own threads would call back.
void FromAnotherThread(const std::function<void()>& fn) { std::thread(fn).join(); }

class AdsControlTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }
  // A fresh app: the control on its own object with a scripted service, first frame run.
  void Build() {
    // A second call to Build() replaces the runtime, so ads and service pointers taken from the
    // earlier one are no longer valid. The reward count is not reset.
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{});
    engine::Scene& scene = runtime->GetScene();
    scene.BeginBuild();
    ads = scene.CreateObject("Ads")->AddComponent<AdsControl>();
    // The unit id and the service are set before EndBuild() and the first frame, so the control
    // has both when it starts.
    ads->Android_RW_Key = "unit-1";
    auto owned = std::make_unique<ScriptedService>(ads->MainThread());
    // Ownership moves to the control on the next line. This plain pointer lets tests reach the
    // service for as long as the control keeps it.
    service = owned.get();
    ads->SetService(std::move(owned));
    scene.EndBuild();
    Frame();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime->Frame(1.0f / 60.0f);
  }
  // Initialisation completes and the first load is answered with a fresh ad.
  std::shared_ptr<ScriptedAd> LoadFirstAd() {
    service->initialized();
    // One frame runs the queued completion and the next one issues the load, so a single frame
    // would leave loads empty.
    Frame(2);
    return AnswerLoad(service->loads.size() - 1);
  }
  std::shared_ptr<ScriptedAd> AnswerLoad(size_t index) {
    auto ad = std::make_shared<ScriptedAd>();
    // An ad with no error means success. The frame that follows lets the control take the ad, and
    // at() throws if that load was never requested.
    service->loads.at(index)(ad, std::nullopt);
    Frame();
    return ad;
  }

  std::unique_ptr<engine::Runtime> runtime;
  AdsControl* ads = nullptr;
  ScriptedService* service = nullptr;
  int rewards = 0;
  // Captures the fixture, so copies handed to the control all add to the same counter.
  AdsControl::RewardCallback countReward = [this](const AdReward&) { ++rewards; };
};

TEST_F(AdsControlTest, NothingIsReadyBeforeInitialisationCompletes) {
  LogCapture log;
  EXPECT_TRUE(service->pausesGame);
  ASSERT_TRUE(service->initialized);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  // Showing with no ad ready must neither pay nor request a load, even after several frames.
  ads->ShowRewardedAd(countReward);
  Frame(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(service->loads.empty());
  EXPECT_EQ(log.Lines().size(), 1u);

  // The load waits for the main thread and then for one more frame.
  service->initialized();
  EXPECT_TRUE(service->loads.empty());
  Frame();
  EXPECT_TRUE(service->loads.empty());
  Frame();
  ASSERT_EQ(service->requestedUnits, std::vector<std::string>{"unit-1"});
  EXPECT_EQ(ads->Slot(), AdsControl::AD_SLOT::LOADING);
}

TEST_F(AdsControlTest, WatchingToTheEndPaysOnceAndClosingReloads) {
  std::shared_ptr<ScriptedAd> ad = LoadFirstAd();
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_EQ(ads->Slot(), AdsControl::AD_SLOT::READY);

  ads->ShowRewardedAd(countReward);
  EXPECT_EQ(ads->Slot(), AdsControl::AD_SLOT::SHOWING);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  ad->onReward(AdReward{"coins", 7});
  ad->onReward(AdReward{"coins", 7});  // a service that reports twice still pays once
  EXPECT_EQ(rewards, 0);               // never inside the service's call
  Frame();
  EXPECT_EQ(rewards, 1);

  ad->OnAdFullScreenContentClosed();
  Frame();
  EXPECT_TRUE(ad->destroyed);
  // The second entry is the replacement load. It appears in the same frame that handles the close,
  // without the extra frame the first load needs.
  ASSERT_EQ(service->loads.size(), 2u);
  EXPECT_EQ(ads->Slot(), AdsControl::AD_SLOT::LOADING);
  std::shared_ptr<ScriptedAd> next = AnswerLoad(1);
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsControlTest, ClosingEarlyPaysNothingAndStillReloads) {
  std::shared_ptr<ScriptedAd> ad = LoadFirstAd();
  ads->ShowRewardedAd(countReward);
  // The ad closes without its reward callback having been called, so there is nothing to pay, yet
  // the replacement is still requested.
  ad->OnAdFullScreenContentClosed();
  Frame(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(service->loads.size(), 2u);
}

TEST_F(AdsControlTest, FailuresLeaveRewardedAdsOffUntilRestart) {
  LogCapture log;
  struct Case {
    const char* name;
    std::function<void(ScriptedService&)> fail;
    AdsControl::AD_SLOT expected;
  };
  const Case cases[] = {
      {"load error", [](ScriptedService& s) { s.loads.back()(nullptr, AdError{"no fill"}); },
       AdsControl::AD_SLOT::EMPTY},
      {"neither ad nor error", [](ScriptedService& s) { s.loads.back()(nullptr, std::nullopt); },
       AdsControl::AD_SLOT::EMPTY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new control and service, so a slot state or load count from the case before
    // can't leak in.
    Build();
    service->initialized();
    Frame(2);
    c.fail(*service);
    // Ten frames give a retry time to show itself. The load count must still be one after these
    // and the ten that follow the show attempt.
    Frame(10);
    EXPECT_EQ(ads->Slot(), c.expected);
    EXPECT_FALSE(ads->IsRewardedAdReady());
    ads->ShowRewardedAd(countReward);
    Frame(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(service->loads.size(), 1u);  // nothing retries
  }
}

TEST_F(AdsControlTest, AFailedShowSpendsTheAdWithoutReloading) {
  LogCapture log;
  std::shared_ptr<ScriptedAd> ad = LoadFirstAd();
  ads->ShowRewardedAd(countReward);
  // A failed show ends in SPENT, not EMPTY: the ad was used up. Unlike a close, it requests no new
  // load, and the error text must reach the log.
  ad->OnAdFullScreenContentFailed(AdError{"no surface"});
  Frame(5);
  EXPECT_EQ(ads->Slot(), AdsControl::AD_SLOT::SPENT);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  EXPECT_EQ(service->loads.size(), 1u);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("no surface"), std::string::npos);
}

TEST_F(AdsControlTest, SecondaryNeverHasAnAd) {
  ads->currentAdsType = AdsControl::ADS_TYPE::SECONDARY;
  // The load is answered with a good ad, so what keeps it from being ready or shown is the ads
  // type set above.
  std::shared_ptr<ScriptedAd> ad = LoadFirstAd();
  EXPECT_FALSE(ads->IsRewardedAdReady());
  LogCapture log;
  ads->ShowRewardedAd(countReward);
  EXPECT_FALSE(ad->shown);
}

TEST_F(AdsControlTest, CallbacksFromOtherThreadsRunOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  FromAnotherThread(service->initialized);
  Frame(2);
  ASSERT_EQ(service->loads.size(), 1u);
  auto ad = std::make_shared<ScriptedAd>();
  FromAnotherThread([&] { service->loads[0](ad, std::nullopt); });
  Frame();
  ASSERT_TRUE(ads->IsRewardedAdReady());

  std::thread::id paidOn;
  ads->ShowRewardedAd([&](const AdReward&) {
    paidOn = std::this_thread::get_id();
    ++rewards;
  });
  // The reward is reported before the close, and both wait in the queue. The single frame below
  // handles the two, paying once and requesting the second load.
  FromAnotherThread([&] {
    ad->onReward(AdReward{});
    ad->OnAdFullScreenContentClosed();
  });
  EXPECT_EQ(rewards, 0);
  Frame();
  EXPECT_EQ(rewards, 1);
  // The callback recorded the thread it ran on. It must be the test's own thread, which runs the
  // frames, and not the one that reported the reward.
  EXPECT_EQ(paidOn, mainThread);
  EXPECT_EQ(service->loads.size(), 2u);
}

TEST_F(AdsControlTest, ASecondControlRemovesItselfAndTheFirstKeepsItsAd) {
  LoadFirstAd();
  engine::GameObject* later = runtime->GetScene().CreateObject("Later Ads");
  AdsControl* second = later->AddComponent<AdsControl>();
  // The second control has its object destroyed while it is being added, before a frame has run.
  EXPECT_FALSE(later->IsAlive());
  EXPECT_EQ(AdsControl::instance.Get(), ads);
  // The pointer is only compared and never followed, because the object it belonged to is already
  // marked dead.
  EXPECT_NE(AdsControl::instance.Get(), second);
  Frame(2);
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_EQ(service->loads.size(), 1u);
}

}  // namespace
