#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A browser's sound stays off until the player's first touch. Until then this device plays
// nothing: one-shot sounds are dropped (played late they would all sound at once), and loops
// (the music) wait and start on the first Resume with the volume last asked for. `context` is
// told when the page's audio should run or rest (the browser glue resumes or suspends its audio
// context there); it may be empty.
class GatedAudioDevice final : public AudioDevice {
 public:
  using ContextHook = std::function<void(bool run)>;
  using ClipMaker = std::function<void(AudioDevice& device)>;
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;

  GatedAudioDevice(std::unique_ptr<AudioDevice> inner, ContextHook context);
  // The device is opened when first needed: when the clips are made or the first gesture comes.
  // Opening a browser's audio takes a good part of a start, and nothing sounds before then.
  // An opener that answers nothing leaves the sound off.
  GatedAudioDevice(Opener open, ContextHook context);

  // Clips may be made later than the game starts, since nothing sounds before the first touch:
  // `maker` registers them on the device the first time MakeClips runs, or at the latest on
  // the first Resume.
  void SetClipMaker(ClipMaker maker) { maker_ = std::move(maker); }
  void MakeClips();
  // Opens the device without making the clips: a browser takes tens of milliseconds for each,
  // so a page can give them turns of their own.
  void OpenDevice() const { Inner(); }

  bool IsSilent() const override { return Inner().IsSilent(); }
  void AddClip(const AudioClip& clip) override { Inner().AddClip(clip); }
  // A device not opened yet has no clips.
  bool HasClip(std::string_view name) const override { return inner_ && inner_->HasClip(name); }
  VoiceId Play(std::string_view clip, float volume, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoicePlaying(VoiceId voice) const override;
  // From a user gesture: the sound starts (again, if the page had put it to rest).
  void Resume() override;
  // The page was hidden: sound rests until Resume.
  void Suspend();

  bool Open() const { return open_; }

 private:
  struct Voice {
    VoiceId inner = NO_VOICE;  // NO_VOICE while it waits for the first gesture
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
  };

  void ForgetFinished();
  AudioDevice& Inner() const;

  mutable Opener opener_;
  mutable std::unique_ptr<AudioDevice> inner_;
  ContextHook context_;
  ClipMaker maker_;
  bool open_ = false;
  // Our voice ids, so a loop asked for before the first gesture keeps its id once it sounds.
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 0;
};

}  // namespace engine
