#include "game/managers/AdsControl.h"

namespace game {

bool AdsControl::IsRewardedAdReady() const { return false; }

void AdsControl::ShowRewardedAd(RewardCallback) {}

}  // namespace game
