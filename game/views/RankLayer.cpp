/*
 * Builds the two ranking boards once at Start and afterwards only switches which one can be seen.
 * BuildRows cuts the single table into two blocks of rankingSize rows and hands each to BuildBlock
 * with its starting offset. The tab methods set both panes together, so one is shown while the
 * other is hidden. InitNode fills only the player's own row.
 */
#include "game/views/RankLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/ContentPaths.h"
#include "game/managers/GameManager.h"
#include "game/views/BaseView.h"
#include "game/views/RankItem.h"

namespace game {
namespace {

enum class Pane { HIDDEN, SHOWN };

// The pane object stays active and is hidden through its group. Alpha alone would leave an
// invisible pane that still catches taps meant for the other board.
void SetPane(engine::CanvasGroup* pane, engine::GameObject* selectMark, Pane state) {
  const bool shown = state == Pane::SHOWN;
  if (pane) {
    pane->alpha = shown ? 1.0f : 0.0f;
    pane->interactable = shown;
    pane->blocksRaycasts = shown;
  }
  if (selectMark) selectMark->SetActive(shown);
}

std::string ShortTableMessage(int rows, int rankingSize) {
  return engine::Concat(ContentPaths::RANK_TABLE, ": ", rows, " ranking rows, but the board needs ",
                        2 * rankingSize, " (rankingSize ", rankingSize,
                        " all-time rows, then as many monthly rows); showing the rows there are");
}

}  // namespace

void RankLayer::Start() {
  // Keeps the ChooseAllTab call below silent: the button sound is for taps, not for the opening
  // selection.
  tabsReady = false;
  BuildRows();
  ChooseAllTab();
}

void RankLayer::InitNode() {
  if (myRankingTxt) myRankingTxt->text = MY_RANKING;
  if (myUserNameTxt) myUserNameTxt->text = MY_USER_NAME;
  GameManager* manager = GameManager::Instance();
  if (myScoreTxt && manager) myScoreTxt->text = std::to_string(manager->currentStar);
}

void RankLayer::ChooseAllTab() {
  if (tabsReady) BaseView::PlayButtonSound();
  SetPane(allTab.Get(), allTabSelectObj.Get(), Pane::SHOWN);
  SetPane(monthlyTab.Get(), monthlyTabSelectObj.Get(), Pane::HIDDEN);
  tabsReady = true;
}

void RankLayer::ChooseMonthlyTab() {
  BaseView::PlayButtonSound();
  SetPane(allTab.Get(), allTabSelectObj.Get(), Pane::HIDDEN);
  SetPane(monthlyTab.Get(), monthlyTabSelectObj.Get(), Pane::SHOWN);
}

void RankLayer::BuildRows() {
  GameManager* manager = GameManager::Instance();
  // A missing manager or a negative setting counts as 0, which builds no rows and logs no error.
  const int rankingSize = manager ? std::max(0, manager->gamePlaySetting.rankingSize) : 0;
  const int rows = static_cast<int>(rankingData.rankDataList.size());
  // A short table is a content error; the boards still show what it has.
  if (rows < 2 * rankingSize) engine::Log::Error(ShortTableMessage(rows, rankingSize));
  BuildBlock(allTabRoot.Get(), 0, rankingSize);
  BuildBlock(monthlyTabRoot.Get(), rankingSize, rankingSize);
}

void RankLayer::BuildBlock(engine::RectTransform* root, int first, int rankingSize) {
  if (!root || !rankItemTemplate) return;
  const int rows = static_cast<int>(rankingData.rankDataList.size());
  // The second test stops at the end of a short table. With rankingSize 10 and 13 rows, the
  // monthly block starts at 10 and gets 3 rows.
  for (int i = 0; i < rankingSize && first + i < rows; ++i) {
    RankItem* item = rankItemTemplate(root->GetTransform(), i);
    if (!item) continue;
    item->GetTransform().SetLocalScale(glm::vec3(1.0f));
    item->SetData(rankingData.rankDataList[first + i], rankingSize);
  }
}

}  // namespace game
