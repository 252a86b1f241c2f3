#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiBuilder.h"
#include "game/data/StampData.h"
#include "game/scene/HomePages.h"
#include "game/views/AlbumView.h"
#include "game/views/CellStamp.h"
#include "game/views/HomeView.h"
#include "game/views/MilestoneLayer.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/StampLayer.h"
#include "game/views/UnlockStampView.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace collectiontest {

// The real game with its stamp and milestone pages. Where the home screen does not hold the
// pages yet, they are built here under the home view, and the fixture refreshes them at the
// moments the home screen would: when it opens at start-up and on every return home.
class CollectionFixture : public rewardtest::RewardsFixture {
 protected:
  // A save past its first run at `level`, started on the home screen.
  void StartAt(int level) {
    save->SetInt(game::GameManager::LEVEL_KEY, level);
    StartHome();
    OpenPages();
  }
  void RestartAt() {
    Restart();
    Seconds(0.2);
    OpenPages();
  }
  // Finds the pages the home screen holds, or builds them.
  void OpenPages() {
    ownPages_ = false;
    stamps_ = Ui().stampLayer.Get();
    milestones_ = runtime->GetScene().FindObjectOfType<game::MilestoneLayer>(true);
    if (stamps_ && milestones_) return;
    ownPages_ = true;
    game::SceneContext context = Context();
    if (!stamps_) {
      stamps_ = game::BuildStampLayer(context, Page("TestStampPage"));
      Ui().stampLayer = stamps_;
    }
    if (!milestones_) milestones_ = game::BuildMilestoneLayer(context, Page("TestMilestonePage"));
    if (State() == game::GAME_STATE::IN_HOME) RefreshPages();
  }
  // The pages as the home screen refreshes them on entry.
  void RefreshPages() {
    stamps_->InitNode();
    milestones_->InitNode();
  }
  void ReturnHome() {
    Manager().BackToHome();
    Seconds(0.5);
    if (ownPages_) RefreshPages();
  }
  void PlayAndReturnHome() {
    Manager().PlayLevel();
    Seconds(0.2);
    ReturnHome();
  }

  game::StampLayer& Stamps() { return *stamps_; }
  game::MilestoneLayer& Milestones() { return *milestones_; }
  game::CellStamp& Cell(int i) {
    game::CellStamp* cell = stamps_->Cell(i);
    EXPECT_NE(cell, nullptr) << "no cell " << i;
    return *cell;
  }
  // The cell's own button, as a tap on it runs it.
  void TapCell(int i) {
    Cell(i).Owner().GetComponent<engine::Button>()->Click();
    Seconds(0.2);
  }
  int StoredState(int stamp) { return save->GetInt(game::StampData::StateKey(stamp)); }
  int StoredProgress(int stamp) { return save->GetInt(game::StampData::ProgressKey(stamp)); }
  bool CardUnlocked(int package, int card) {
    return save->GetInt(game::GameManager::AlbumCardKey(package, card)) != 0;
  }
  void SaveCards(int package, int count) {
    for (int card = 0; card < count; ++card) {
      save->SetInt(game::GameManager::AlbumCardKey(package, card), 1);
    }
    save->SetInt(game::StampData::ProgressKey(package), count);
  }

  // A page object of the home screen's kind: under the home view, stretched to the canvas.
  engine::GameObject& Page(const std::string& name) {
    engine::GameObject* page =
        engine::CreateUiObject(runtime->GetScene(), name, &Ui().homeView->Owner().GetTransform());
    engine::Stretch(engine::UiRectOf(*page));
    return *page;
  }
  game::SceneContext Context() {
    game::SceneContext context{*runtime, runtime->GetScene(), game::UiKit(runtime->GetScene())};
    context.canvas = Ui().homeView->Owner().GetTransform().Parent();
    return context;
  }

 private:
  game::StampLayer* stamps_ = nullptr;
  game::MilestoneLayer* milestones_ = nullptr;
  bool ownPages_ = false;
};

}  // namespace collectiontest
