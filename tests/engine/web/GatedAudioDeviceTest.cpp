/*
 * Exercises an audio device that holds sound back until the first user gesture, which Resume()
 * stands for. A recording inner device shows what is let through, and a callback logs when the
 * audio context is told to run or rest. Loops requested early get a voice id and start on
 * Resume(), while early one-shots are dropped. Clips, and in one form the inner device too, are
 * created when first needed, so the tests count how often that happens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/web/GatedAudioDevice.h"

namespace engine {
namespace {

// Plays through a silent device that can tell what reached it and which voices it stopped.
class InnerDevice final : public AudioDevice {
 public:
  bool IsSilent() const override { return false; }
  void AddClip(const AudioClip& clip) override { clips.push_back(clip.name); }
  bool HasClip(std::string_view name) const override {
    for (const std::string& c : clips) {
      if (c == name) return true;
    }
    return false;
  }
  VoiceId Play(std::string_view clip, float volume, bool loop) override {
    // Recorded before the clip check, so a request for an unknown clip still shows up in Plays()
    // although it gets no voice.
    Record(clip, volume, loop);
    if (!HasClip(clip)) return NO_VOICE;
    playing.push_back(true);
    volumes.push_back(volume);
    // Ids are the index plus 100, so the first voice is 100 and maps back to slot 0. The offset
    // keeps them apart from small ids given out by the wrapper, and at() throws on an id outside
    // the list.
    return static_cast<VoiceId>(playing.size() - 1) + 100;
  }
  void SetVoiceVolume(VoiceId voice, float volume) override { volumes.at(voice - 100) = volume; }
  void StopVoice(VoiceId voice) override { playing.at(voice - 100) = false; }
  bool IsVoicePlaying(VoiceId voice) const override { return playing.at(voice - 100); }

  std::vector<std::string> clips;
  std::vector<bool> playing;
  std::vector<float> volumes;
};

// Builds the gated device with its inner device already supplied. The callbacks capture this, so a
// Gate has to stay where it was constructed.
struct Gate {
  Gate() {
    auto owned = std::make_unique<InnerDevice>();
    // Taken before ownership moves into the gated device; the pointer stays usable while that
    // device lives.
    inner = owned.get();
    device = std::make_unique<GatedAudioDevice>(std::move(owned),
                                                [this](bool run) { context.push_back(run); });
    device->SetClipMaker([this](AudioDevice& d) {
      ++made;
      for (const char* name : {"music", "click", "combo"}) d.AddClip({name, 44100, {}});
    });
  }
  InnerDevice* inner;
  std::unique_ptr<GatedAudioDevice> device;
  std::vector<bool> context;
  int made = 0;
};

TEST(GatedAudioDeviceTest, NothingSoundsBeforeTheFirstGestureAndTheMusicStartsWithIt) {
  Gate gate;
  GatedAudioDevice& audio = *gate.device;
  const VoiceId music = audio.Play("music", 1.0f, true);
  EXPECT_NE(music, NO_VOICE) << "a loop keeps its voice while it waits";
  EXPECT_EQ(audio.Play("click", 1.0f, false), NO_VOICE);
  audio.SetVoiceVolume(music, 0.0f);  // the music setting is off
  EXPECT_FALSE(audio.IsVoicePlaying(music));
  EXPECT_EQ(audio.Plays().size(), 2u) << "every request is still logged";
  EXPECT_TRUE(gate.inner->Plays().empty());
  EXPECT_EQ(gate.made, 0) << "the clips are made when first needed";

  audio.Resume();
  EXPECT_EQ(gate.made, 1);
  EXPECT_EQ(gate.context, std::vector<bool>{true});
  ASSERT_EQ(gate.inner->Plays().size(), 1u);
  EXPECT_EQ(gate.inner->Plays()[0].clip, "music");
  // The later SetVoiceVolume replaced the 1.0 given to Play, so a muted loop does not start with a
  // burst of sound.
  EXPECT_EQ(gate.inner->Plays()[0].volume, 0.0f) << "with the volume asked for while it waited";
  EXPECT_TRUE(gate.inner->Plays()[0].loop);
  EXPECT_TRUE(audio.IsVoicePlaying(music));

  // After the gesture, plays go through; the waiting loop's id still steers it.
  EXPECT_NE(audio.Play("click", 0.5f, false), NO_VOICE);
  EXPECT_EQ(gate.inner->Plays().size(), 2u);
  audio.SetVoiceVolume(music, 1.0f);
  // Slot 0 is the music, the first voice the inner device started. The id handed out before the
  // gesture must be translated to the inner one.
  EXPECT_EQ(gate.inner->volumes[0], 1.0f);
  audio.StopVoice(music);
  EXPECT_FALSE(gate.inner->playing[0]);
  EXPECT_FALSE(audio.IsVoicePlaying(music));

  audio.Resume();
  EXPECT_EQ(gate.made, 1);
  EXPECT_EQ(gate.context, (std::vector<bool>{true, true})) << "each gesture wakes the context";
  EXPECT_EQ(gate.inner->Plays().size(), 2u) << "the stopped loop does not start again";
}

TEST(GatedAudioDeviceTest, ALoopStoppedOrUnknownBeforeTheGestureNeverStarts) {
  Gate gate;
  GatedAudioDevice& audio = *gate.device;
  // Stopping a loop that is still waiting takes it off the list, so the single inner play below
  // belongs to the other request.
  audio.StopVoice(audio.Play("music", 1.0f, true));
  const VoiceId unknown = audio.Play("no-such-clip", 1.0f, true);
  audio.Resume();
  ASSERT_EQ(gate.inner->Plays().size(), 1u) << "the unknown clip is tried once";
  EXPECT_EQ(gate.inner->Plays()[0].clip, "no-such-clip");
  EXPECT_FALSE(audio.IsVoicePlaying(unknown));
  EXPECT_EQ(audio.Play("no-such-clip", 1.0f, false), NO_VOICE);
}

TEST(GatedAudioDeviceTest, SuspendRestsOnlyAnOpenedContext) {
  Gate gate;
  gate.device->Suspend();
  EXPECT_TRUE(gate.context.empty()) << "before the first gesture there is nothing to rest";
  gate.device->Resume();
  gate.device->Suspend();
  EXPECT_EQ(gate.context, (std::vector<bool>{true, false}));
}

TEST(GatedAudioDeviceTest, ADeviceOpenedWhenFirstNeededOpensOnceForTheClipsOrTheGesture) {
  for (const bool clipsFirst : {true, false}) {
    SCOPED_TRACE(clipsFirst ? "clips made first" : "gesture first");
    int opened = 0;
    InnerDevice* inner = nullptr;
    std::vector<bool> context;
    GatedAudioDevice audio(
        [&]() -> std::unique_ptr<AudioDevice> {
          ++opened;
          auto made = std::make_unique<InnerDevice>();
          inner = made.get();
          return made;
        },
        [&](bool run) {
          // Checked inside the callback, because afterwards the order of opening and waking could
          // no longer be seen.
          EXPECT_EQ(opened, 1) << "the context is woken after it exists";
          context.push_back(run);
        });
    audio.SetClipMaker([](AudioDevice& d) { d.AddClip({"music", 44100, {}}); });
    const VoiceId music = audio.Play("music", 0.5f, true);
    EXPECT_EQ(audio.Play("click", 1.0f, false), NO_VOICE);
    EXPECT_FALSE(audio.HasClip("music"));
    EXPECT_FALSE(audio.IsVoicePlaying(music));
    EXPECT_EQ(opened, 0) << "plays and questions before the clips open nothing";
    if (clipsFirst) {
      // Making clips opens the device but does not wake the context: the log below holds just the
      // one entry from Resume().
      audio.MakeClips();
      EXPECT_EQ(opened, 1);
      EXPECT_TRUE(audio.HasClip("music"));
    }
    audio.Resume();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(context, std::vector<bool>{true});
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->Plays().size(), 1u) << "the waiting loop starts on the opened device";
    EXPECT_TRUE(audio.IsVoicePlaying(music));
  }
  // Both the opened device and the context callback are null here, and Resume() and Play() still
  // have to return normally.
  GatedAudioDevice none([] { return std::unique_ptr<AudioDevice>(); }, nullptr);
  EXPECT_TRUE(none.IsSilent()) << "no device to open leaves the sound off";
  none.Resume();
  EXPECT_EQ(none.Play("click", 1.0f, false), NO_VOICE);
}

TEST(GatedAudioDeviceTest, FinishedOneShotsAreForgottenAndLoopsKept) {
  Gate gate;
  GatedAudioDevice& audio = *gate.device;
  audio.Resume();
  const VoiceId music = audio.Play("music", 1.0f, true);
  std::vector<VoiceId> clicks;
  for (int i = 0; i < 500; ++i) {
    clicks.push_back(audio.Play("click", 1.0f, false));
    // Marks the newest voice as ended, the state in which the gated device may forget it.
    gate.inner->playing.back() = false;  // a short sound ends at once
  }
  audio.SetVoiceVolume(clicks.front(), 0.25f);
  // Slot 0 is the music, so slot 1 is the first click. Its volume staying at 1.0 shows that the
  // 0.25 was not passed on.
  EXPECT_EQ(gate.inner->volumes[1], 1.0f) << "a long-finished sound is no longer steered";
  audio.SetVoiceVolume(music, 0.5f);
  EXPECT_EQ(gate.inner->volumes[0], 0.5f);
  EXPECT_TRUE(audio.IsVoicePlaying(music));
}

}  // namespace
}  // namespace engine
