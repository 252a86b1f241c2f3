/*
 * Checks the device from MakeSilentAudioDevice, which sounds nothing but keeps a list of requested
 * plays. AddClip makes a name known, Play appends to Plays() whether or not the name is known, and
 * the returned voice tells the two cases apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/LeveledLogCapture.h"

namespace engine {
namespace {

using testing_support::LeveledLogCapture;

AudioClip Clip(std::string name) { return {std::move(name), 44100, std::vector<int16_t>(64, 100)}; }

TEST(SilentAudioDevice, RecordsEveryPlayInOrderWithDistinctVoices) {
  auto device = MakeSilentAudioDevice();
  EXPECT_TRUE(device->IsSilent());
  device->AddClip(Clip("tap"));
  device->AddClip(Clip("music"));

  std::set<VoiceId> voices;
  for (int i = 0; i < 5; ++i) {
    // Even turns play "tap" once, odd ones loop "music", at volume 0.1 * i. Turn 3 is therefore
    // looping "music" at 0.3, as checked below.
    const VoiceId voice = device->Play(i % 2 == 0 ? "tap" : "music", 0.1f * i, i % 2 == 1);
    EXPECT_NE(voice, NO_VOICE);
    voices.insert(voice);
  }
  // The set drops duplicates, so a size of 5 proves that no voice was handed out twice.
  EXPECT_EQ(voices.size(), 5u);

  const auto& plays = device->Plays();
  ASSERT_EQ(plays.size(), 5u);
  EXPECT_EQ(plays[0].clip, "tap");
  EXPECT_FALSE(plays[0].loop);
  EXPECT_EQ(plays[3].clip, "music");
  EXPECT_FLOAT_EQ(plays[3].volume, 0.3f);
  EXPECT_TRUE(plays[3].loop);

  // Voice controls change nothing that was recorded, and nothing ever sounds.
  device->SetVoiceVolume(*voices.begin(), 0.0f);
  device->StopVoice(*voices.begin());
  EXPECT_FALSE(device->IsVoicePlaying(*voices.begin()));
  EXPECT_EQ(device->Plays().size(), 5u);

  device->ClearPlays();
  EXPECT_TRUE(device->Plays().empty());
}

TEST(SilentAudioDevice, UnknownClipIsRecordedButAnswersNoVoice) {
  auto device = MakeSilentAudioDevice();
  device->AddClip(Clip("tap"));
  // Created after the setup calls, so the single expected line must come from Play.
  LeveledLogCapture log;

  EXPECT_EQ(device->Play("missing", 0.5f, true), NO_VOICE);

  ASSERT_EQ(device->Plays().size(), 1u);
  EXPECT_EQ(device->Plays()[0].clip, "missing");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::DEBUG);
  EXPECT_NE(log.lines[0].second.find("missing"), std::string::npos);
}

TEST(SilentAudioDevice, KnowsClipsByNameOnly) {
  auto device = MakeSilentAudioDevice();
  EXPECT_FALSE(device->HasClip("tap"));
  device->AddClip(Clip("tap"));
  device->AddClip(Clip("tap"));  // a replacement, not a second clip
  // A clip without samples still counts as known and still gets a voice.
  device->AddClip({"empty", 44100, {}});
  EXPECT_TRUE(device->HasClip("tap"));
  EXPECT_TRUE(device->HasClip("empty"));
  EXPECT_FALSE(device->HasClip("ta"));
  EXPECT_NE(device->Play("empty", 1.0f, false), NO_VOICE);
}

}  // namespace
}  // namespace engine
