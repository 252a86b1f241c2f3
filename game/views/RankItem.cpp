/*
 * Fills one board row, first turning a monthly rank back into one counted from 1.
 */
#include "game/views/RankItem.h"

#include <string>

#include "engine/core/GameObject.h"

namespace game {

void RankItem::SetData(RankDataModel row, int rankingSize) {
  // With rankingSize 10, rank 11 becomes 1 and 10 stays; row is a copy, so the caller's table is
  // unchanged.
  if (row.rankID > rankingSize) row.rankID -= rankingSize;
  if (rankTxt) rankTxt->text = std::to_string(row.rankID);
  if (userNameTxt) userNameTxt->text = row.userName;
  if (scoreTxt) scoreTxt->text = std::to_string(row.score);
  if (!rankMedal) return;
  const bool medalled = row.rankID >= 1 && row.rankID <= static_cast<int>(medalSpr.size());
  if (medalled) rankMedal->sprite = medalSpr[row.rankID - 1];
  rankMedal->Owner().SetActive(medalled);
}

}  // namespace game
