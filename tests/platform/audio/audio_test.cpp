#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/silent_audio.h"
#include "platform/engine.h"
#include "support/sound_files.h"

using namespace engine;
using namespace sound_files;

namespace {

// A folder of clips made by the test, removed afterwards.
class ClipFolder {
 public:
  ClipFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "icecream-audio-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    write("sounds/half.wav", wav(0.5));
    write("sounds/short.wav", wav(0.2, 22050));
    write("sounds/long.wav", wav(2));
    write("sounds/broken.wav", "RIFF this is no wave");
    write("sounds/empty.wav", wav(0));
    // Half a second each, with headers that do not fit in one small read or promise too much.
    write("sounds/tagged.wav", wav(0.5, 8000, {extraChunk(10001), {}}));
    write("sounds/noted.wav", wav(0.5, 8000, {extraChunk(3000), extraChunk(9000)}));
    write("sounds/cut.wav", wav(0.5, 8000, {{}, {}, 3.0}));
    // The browser build's way: an OGG shipped in place of the WAV a scene names (and no WAV).
    write("sounds/song.ogg", oggVorbis(2, 44100, {11025, 22050}));
    write("sounds/also.wav", wav(3));
    write("sounds/also.ogg", oggVorbis(1, 8000, {4000}));
    write("sounds/bad.ogg", oggVorbis(1, 0, {4000}));
    // Twelve seconds of quiet in real Ogg Vorbis (oggenc -q 0): long enough for the music stream.
    std::filesystem::copy_file(std::string(ICECREAM_TEST_CLIPS) + "/long_quiet.ogg",
                               std::filesystem::path(path_) / "sounds/theme.ogg");
    write("sounds/renamed.wav", oggVorbis(1, 8000, std::vector<uint64_t>(300, 100)) +
                                    oggPage(std::string(100, 'x'), 4000, 7, 4, 301));
  }
  ~ClipFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  void write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Silent audio that also remembers the loudness each voice was last given.
class RecordingAudio : public SilentAudio {
 public:
  using SilentAudio::SilentAudio;
  std::map<VoiceId, float> gains;

 protected:
  bool startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) override {
    gains[voice] = gain;
    return SilentAudio::startVoice(voice, clip, loop, gain);
  }
  void setVoiceGain(VoiceId voice, float gain) override { gains[voice] = gain; }
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    engine.log().setStderrEnabled(false);
    engine.assets().setRoots({clips.path()});
    engine.log().addSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    use(std::make_unique<SilentAudio>(engine.log(), engine.clock(), engine.assets()));
  }
  template <class T>
  T& use(std::unique_ptr<T> audio) {
    T& out = *audio;
    engine.setAudio(std::move(audio));
    return out;
  }
  Audio& audio() { return engine.audio(); }
  void run(double seconds, float dt = 0.1f) {
    for (double t = 0; t < seconds - 1e-6; t += dt) engine.step(dt);
  }

  ClipFolder clips;
  Engine engine;
  std::vector<std::string> warnings;
};

class VoiceLength : public AudioTest, public ::testing::WithParamInterface<float> {};

TEST_P(VoiceLength, FollowsTheClipLengthInRealTimeWhateverTheTimeScale) {
  engine.clock().setTimeScale(GetParam());
  VoiceId voice = audio().play("sounds/half.wav");
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(audio().isPlaying(voice));
  run(0.4);
  EXPECT_TRUE(audio().isPlaying(voice));
  run(0.2);
  EXPECT_FALSE(audio().isPlaying(voice));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, VoiceLength, ::testing::Values(1.0f, 0.0f, 2.5f));

// The length comes from the header alone: extra chunks that run past the first read, and a
// data chunk claiming more than the file holds, still give the half second that is there.
class HeaderShapes : public AudioTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HeaderShapes, GiveTheLengthOfTheSamplesThatAreThere) {
  VoiceId voice = audio().play(GetParam());
  ASSERT_NE(voice, kNoVoice);
  run(0.4);
  EXPECT_TRUE(audio().isPlaying(voice));
  run(0.2);
  EXPECT_FALSE(audio().isPlaying(voice));
  EXPECT_TRUE(warnings.empty());
}

// The OGG in place of a WAV is the file measured, as it is the one played; so is an Ogg stream
// under a .wav name, longer than its head.
INSTANTIATE_TEST_SUITE_P(Clips, HeaderShapes,
                         ::testing::Values("sounds/half.wav", "sounds/tagged.wav", "sounds/noted.wav",
                                           "sounds/cut.wav", "sounds/song.wav", "sounds/also.wav",
                                           "sounds/renamed.wav"));

TEST_F(AudioTest, StopEndsAVoiceAndItsIdNeverComesBack) {
  VoiceId first = audio().play("sounds/long.wav");
  audio().stop(first);
  EXPECT_FALSE(audio().isPlaying(first));
  VoiceId second = audio().play("sounds/long.wav");
  EXPECT_NE(second, first);
  EXPECT_TRUE(audio().isPlaying(second));
  EXPECT_FALSE(audio().isPlaying(first));
  audio().stop(first);  // a stale id is harmless
  EXPECT_TRUE(audio().isPlaying(second));
  audio().stopAll();
  EXPECT_FALSE(audio().isPlaying(second));
}

TEST_F(AudioTest, PauseHoldsEveryVoiceWhereItIsUntilResumed) {
  VoiceId voice = audio().play("sounds/half.wav");
  run(0.3);
  audio().setPaused(true);
  run(2);
  EXPECT_TRUE(audio().isPlaying(voice));
  audio().setPaused(false);
  run(0.1);
  EXPECT_TRUE(audio().isPlaying(voice));  // 0.4 s of 0.5 heard
  run(0.2);
  EXPECT_FALSE(audio().isPlaying(voice));
}

TEST_F(AudioTest, ASoundStartedWhilePausedStillPlaysThrough) {
  audio().setPaused(true);
  VoiceId click = audio().playOneShot("sounds/half.wav");
  EXPECT_TRUE(audio().isPlaying(click));
  run(0.7);
  EXPECT_FALSE(audio().isPlaying(click));
}

TEST_F(AudioTest, ALoopingVoicePlaysUntilStopped) {
  VoiceId music = audio().play("sounds/half.wav", {1, true, SoundCategory::Music});
  run(3);
  EXPECT_TRUE(audio().isPlaying(music));
  audio().stop(music);
  EXPECT_FALSE(audio().isPlaying(music));
}

TEST_F(AudioTest, FinishedVoicesAreForgottenSoALongSessionKeepsNoBacklog) {
  auto& silent = use(std::make_unique<SilentAudio>(engine.log(), engine.clock(), engine.assets()));
  for (int i = 0; i < 50; ++i) silent.playOneShot("sounds/half.wav");
  EXPECT_EQ(silent.voiceCount(), 50u);
  run(1);
  EXPECT_EQ(silent.voiceCount(), 0u);
  EXPECT_EQ(silent.heldVoices(), 0u);
}

struct BadClip {
  std::string name;
  std::string clip;
  std::string mentioned;  // in the one warning
};

class BadClips : public AudioTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClips, WarnOnceAndPlayNothing) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio().play(GetParam().clip), kNoVoice);
    run(0.1);
  }
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(GetParam().mentioned), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, BadClips,
                         ::testing::Values(BadClip{"Missing", "sounds/nothing.wav", "sounds/nothing.wav"},
                                           BadClip{"NotAWave", "sounds/broken.wav", "broken.wav"},
                                           BadClip{"AnOggWithoutARate", "sounds/bad.wav",
                                                   "bad.ogg' has no channels or no sample rate"},
                                           BadClip{"NoName", "", "without a clip name"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioTest, AClipWithoutSamplesPlaysNothingAndSaysNothing) {
  EXPECT_EQ(audio().play("sounds/empty.wav"), kNoVoice);
  EXPECT_TRUE(warnings.empty());
}

struct GainCase {
  std::string name;
  SoundOptions options;
  float gain;
};

class VoiceGain : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(VoiceGain, IsTheVolumeTimesItsCategoryAndZeroWhileMuted) {
  auto& recording = use(std::make_unique<RecordingAudio>(engine.log(), engine.clock(), engine.assets()));
  VoiceId voice = recording.play("sounds/long.wav", GetParam().options);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_NEAR(recording.gains[voice], GetParam().gain, 1e-5f);
  recording.setMuted(true);
  EXPECT_EQ(recording.gains[voice], 0);
  EXPECT_TRUE(recording.isPlaying(voice));  // muted voices go on, unheard
  VoiceId whileMuted = recording.play("sounds/long.wav", GetParam().options);
  EXPECT_EQ(recording.gains[whileMuted], 0);
  recording.setMuted(false);
  EXPECT_NEAR(recording.gains[voice], GetParam().gain, 1e-5f);
  EXPECT_NEAR(recording.gains[whileMuted], GetParam().gain, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceGain,
    ::testing::Values(GainCase{"FullEffect", {1, false, SoundCategory::Effect}, 1},
                      GainCase{"QuietEffect", {0.3f, false, SoundCategory::Effect}, 0.3f},
                      GainCase{"MusicIsQuieterThanEffects", {1, true, SoundCategory::Music}, 0.55f},
                      GainCase{"VolumeAboveOneIsFull", {3, false, SoundCategory::Effect}, 1},
                      GainCase{"NegativeVolumeIsSilent", {-1, false, SoundCategory::Effect}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioTest, CategoryVolumeAppliesToPlayingVoicesOfThatCategoryOnly) {
  auto& recording = use(std::make_unique<RecordingAudio>(engine.log(), engine.clock(), engine.assets()));
  VoiceId effect = recording.play("sounds/long.wav", {0.5f, false, SoundCategory::Effect});
  VoiceId music = recording.play("sounds/long.wav", {1, true, SoundCategory::Music});
  recording.setCategoryVolume(SoundCategory::Music, 0.2f);
  EXPECT_NEAR(recording.gains[music], 0.2f, 1e-5f);
  EXPECT_NEAR(recording.gains[effect], 0.5f, 1e-5f);
  recording.setCategoryVolume(SoundCategory::Effect, 7);  // clamped
  EXPECT_NEAR(recording.categoryVolume(SoundCategory::Effect), 1, 1e-5f);
  recording.setVolume(effect, 0.25f);
  EXPECT_NEAR(recording.gains[effect], 0.25f, 1e-5f);
}

TEST_F(AudioTest, PlayerVolumeScalesTheMixOfItsCategoryAndMuteStillSilencesEverything) {
  auto& recording = use(std::make_unique<RecordingAudio>(engine.log(), engine.clock(), engine.assets()));
  VoiceId effect = recording.play("sounds/long.wav", {0.5f, false, SoundCategory::Effect});
  VoiceId music = recording.play("sounds/long.wav", {1, true, SoundCategory::Music});
  recording.setPlayerVolume(SoundCategory::Music, 0.5f);
  EXPECT_NEAR(recording.gains[music], 0.55f * 0.5f, 1e-5f);  // still quieter than the effects
  EXPECT_NEAR(recording.gains[effect], 0.5f, 1e-5f);
  recording.setPlayerVolume(SoundCategory::Effect, 0);
  EXPECT_NEAR(recording.gains[effect], 0, 1e-5f);
  VoiceId later = recording.play("sounds/long.wav", {1, false, SoundCategory::Effect});
  EXPECT_NEAR(recording.gains[later], 0, 1e-5f);
  recording.setPlayerVolume(SoundCategory::Effect, -3);  // clamped
  EXPECT_NEAR(recording.playerVolume(SoundCategory::Effect), 0, 1e-5f);
  recording.setPlayerVolume(SoundCategory::Effect, 1);
  recording.setMuted(true);
  EXPECT_NEAR(recording.gains[effect], 0, 1e-5f);
  EXPECT_NEAR(recording.gains[music], 0, 1e-5f);
  recording.setMuted(false);
  EXPECT_NEAR(recording.gains[music], 0.55f * 0.5f, 1e-5f);
}

// ---- sources on objects -----------------------------------------------------------------

TEST_F(AudioTest, ASourceStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  GameObject& bell = engine.world().create("bell");
  auto& source = bell.add<AudioSource>();
  source.clip = "sounds/long.wav";
  source.play();
  EXPECT_TRUE(source.isPlaying());
  bell.setActive(false);
  run(0.1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio().voiceCount(), 0u);

  bell.setActive(true);
  source.play();
  VoiceId voice = source.voice;
  bell.destroy();
  run(0.1);
  EXPECT_FALSE(audio().isPlaying(voice));
}

TEST_F(AudioTest, APlayOnCreateSourceStartsOnceWhenFirstActive) {
  GameObject& music = engine.world().create("music");
  music.setActive(false);
  auto& source = music.add<AudioSource>();
  source.clip = "sounds/half.wav";
  source.playOnCreate = true;
  run(0.2);
  EXPECT_FALSE(source.isPlaying());
  music.setActive(true);
  run(0.1);
  EXPECT_TRUE(source.isPlaying());
  run(1);
  EXPECT_FALSE(source.isPlaying());  // it ended and does not start again by itself
}

TEST_F(AudioTest, MusicOnAnObjectKeptAcrossSceneLoadsPlaysOnWhileTheRestStops) {
  World& world = engine.world();
  world.registerScene(0, "menu", [](World&) {});
  world.registerScene(1, "level", [](World&) {});
  world.loadSceneNow(0);
  GameObject& keeper = world.create("BgSound");
  keeper.setKeepAcrossLoads(true);
  auto& music = keeper.add<AudioSource>();
  music.clip = "sounds/half.wav";
  music.loop = true;
  music.category = SoundCategory::Music;
  music.play();
  GameObject& bell = world.create("bell");
  auto& effect = bell.add<AudioSource>();
  effect.clip = "sounds/long.wav";
  effect.play();
  VoiceId effectVoice = effect.voice;
  world.loadScene(1);
  run(0.5);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(audio().isPlaying(effectVoice));
}

TEST_F(AudioTest, AnInactiveSourceStaysSilentWhenAskedToPlay) {
  GameObject& o = engine.world().create("tick");
  auto& source = o.add<AudioSource>();
  source.clip = "sounds/long.wav";
  source.setEnabled(false);
  source.play();
  EXPECT_FALSE(source.isPlaying());
}

// ---- the device --------------------------------------------------------------------------

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_, old_;
  bool had_ = false;
};

struct DeviceCase {
  std::string name;
  const char* driver;
  std::string implementation;
};

class AudioDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(AudioDevice, OpensTheMixerWhenADeviceExistsAndPlaysSilentlyWhenNone) {
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);
  Log log;
  log.setStderrEnabled(false);
  LogRecorder lines(log);
  Clock clock;
  AssetLoader assets(log, {});
  std::unique_ptr<Audio> audio = openAudio(AudioOutput::Device, log, clock, assets);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->name(), GetParam().implementation);
  EXPECT_EQ(lines.contains("no sound device"), GetParam().implementation == "silent");
  EXPECT_EQ(openAudio(AudioOutput::Silent, log, clock, assets)->name(), "silent");
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDevice,
                         ::testing::Values(DeviceCase{"DummyDevice", "dummy", "mixer"},
                                           DeviceCase{"NoDevice", "no_such_sound_system", "silent"}),
                         [](const auto& info) { return info.param.name; });

// The mixer is opened by name when a device is first wanted: the game's own has every function the
// backend calls; a missing file or a library that is not the mixer gives a reason naming it.
TEST(MixerLibrary, OpensTheGamesMixerAndNamesWhatIsWrongWithAnyOtherFile) {
  std::string why;
  EXPECT_NE(mixerLibrary(why), nullptr) << why;
  struct Case {
    std::string file, reason;
  };
  for (const Case& c : {Case{"libno_such_mixer.so.0", "cannot load libno_such_mixer.so.0"},
                        Case{"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 has no Mix_OpenAudio"}}) {
    why.clear();
    EXPECT_FALSE(loadMixerLibrary(c.file, why)) << c.file;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// SDL's dummy driver consumes sound at the real rate without a sound card, so the mixer's
// channels run and end as they would on a speaker.
class MixerTest : public AudioTest {
 protected:
  void SetUp() override {
    std::string why;
    auto mixer = MixerAudio::open(engine.log(), engine.clock(), engine.assets(), why);
    ASSERT_NE(mixer, nullptr) << why;
    use(std::move(mixer));
  }
  // Waits (in real time, generously) for the voice to end; false if it never does.
  bool endsWithin(VoiceId voice, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      if (!audio().isPlaying(voice)) return true;
      SDL_Delay(20);
    }
    return !audio().isPlaying(voice);
  }
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(MixerTest, AVoicePlaysForItsClipAndThenEnds) {
  VoiceId voice = audio().play("sounds/short.wav");
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(audio().isPlaying(voice));
  EXPECT_TRUE(endsWithin(voice, 5000));
  engine.step(0.1f);
  EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST_F(MixerTest, PauseHoldsAVoicePastItsLengthAndResumeLetsItFinish) {
  // A two-second clip, so that a busy machine descheduling this thread for a moment between
  // play and pause cannot let the whole clip run out first.
  Uint32 before = SDL_GetTicks();
  VoiceId voice = audio().play("sounds/long.wav");
  audio().setPaused(true);
  if (SDL_GetTicks() - before > 1000) GTEST_SKIP() << "the machine was too busy to pause in time";
  SDL_Delay(2500);  // longer than the clip
  EXPECT_TRUE(audio().isPlaying(voice));
  audio().setPaused(false);
  EXPECT_TRUE(endsWithin(voice, 8000));
}

TEST_F(MixerTest, StopAndLoopBehaveAsWithoutADevice) {
  VoiceId loop = audio().play("sounds/short.wav", {1, true, SoundCategory::Music});
  SDL_Delay(400);
  EXPECT_TRUE(audio().isPlaying(loop));
  audio().stop(loop);
  EXPECT_FALSE(audio().isPlaying(loop));
  EXPECT_EQ(audio().play("sounds/nothing.wav"), kNoVoice);
  EXPECT_EQ(audio().play("sounds/nothing.wav"), kNoVoice);
  EXPECT_EQ(warnings.size(), 1u);
}

// A browser opens the device only after the first frame (AudioOutput::DeviceLater): what the game
// started by then must be heard as it would have been, with the player's choices applied.
class LateMixerTest : public AudioTest {
 protected:
  void SetUp() override {
    use(openAudio(AudioOutput::DeviceLater, engine.log(), engine.clock(), engine.assets()));
  }
  // Mixer channels playing now, and how many of them are heard (volume above 0).
  static std::pair<int, int> playingAndHeard() {
    int playing = 0, heard = 0;
    for (int channel = 0; channel < MixerAudio::kChannels; ++channel) {
      if (!Mix_Playing(channel)) continue;
      ++playing;
      if (Mix_Volume(channel, -1) > 0) ++heard;
    }
    return {playing, heard};
  }
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(LateMixerTest, VoicesStartedBeforeTheDeviceWaitForItAndThenPlayWithTheChoicesMadeMeanwhile) {
  EXPECT_EQ(audio().name(), "mixer");
  VoiceId music = audio().play("sounds/short.wav", {1, true, SoundCategory::Music});
  VoiceId effect = audio().play("sounds/long.wav");  // two seconds: it cannot end unseen on a busy machine
  VoiceId stopped = audio().play("sounds/long.wav");
  ASSERT_NE(music, kNoVoice);
  ASSERT_NE(effect, kNoVoice);
  audio().stop(stopped);
  audio().setMuted(true);
  run(1.0);  // far past the clip's length: nothing has played yet, so nothing has ended
  EXPECT_TRUE(audio().isPlaying(music));
  EXPECT_TRUE(audio().isPlaying(effect));
  EXPECT_FALSE(audio().isPlaying(stopped));

  audio().openDevice();
  EXPECT_EQ(playingAndHeard(), std::make_pair(2, 0));  // the stopped voice stays stopped, all muted
  audio().setMuted(false);
  EXPECT_EQ(playingAndHeard(), std::make_pair(2, 2));
  for (int waited = 0; waited < 8000 && audio().isPlaying(effect); waited += 20) SDL_Delay(20);
  EXPECT_FALSE(audio().isPlaying(effect));
  EXPECT_TRUE(audio().isPlaying(music));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(LateMixerTest, APauseBeforeTheDeviceHoldsTheVoicesOnItUntilResumed) {
  // A two-second clip, so that a busy machine descheduling this thread between the voice's start
  // on the device and its hold cannot let the whole clip run out first.
  VoiceId voice = audio().play("sounds/long.wav");
  audio().setPaused(true);
  Uint32 before = SDL_GetTicks();
  audio().openDevice();
  if (SDL_GetTicks() - before > 1000) GTEST_SKIP() << "the machine was too busy to hold the voice in time";
  SDL_Delay(2500);  // longer than the clip
  EXPECT_TRUE(audio().isPlaying(voice));
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio().setPaused(false);
  for (int waited = 0; waited < 8000 && audio().isPlaying(voice); waited += 20) SDL_Delay(20);
  EXPECT_FALSE(audio().isPlaying(voice));
}

// A long Ogg clip (the browser's music) is decoded as it plays, through the mixer's music stream,
// and is heard as a channel would be: its gain with mute and volumes, held by a pause, stopped.
TEST_F(LateMixerTest, ALongOggClipStreamsAndIsMixedAsAChannelWouldBe) {
  VoiceId music = audio().play("sounds/theme.wav", {1, true, SoundCategory::Music});
  ASSERT_NE(music, kNoVoice);
  audio().setMuted(true);
  audio().openDevice();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(playingAndHeard(), std::make_pair(0, 0));  // no channel taken
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio().setMuted(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), 70);  // music's mix level 0.55 of 128
  audio().setPlayerVolume(SoundCategory::Music, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 35);
  audio().setPaused(true);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_TRUE(audio().isPlaying(music));  // held, not over
  VoiceId clickWhilePaused = audio().play("sounds/long.wav");
  EXPECT_EQ(playingAndHeard().first, 1);
  audio().setPaused(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // The stream is taken: the same clip once more is decoded whole onto a channel.
  VoiceId again = audio().play("sounds/theme.wav", {1, false, SoundCategory::Music});
  EXPECT_EQ(playingAndHeard().first, 2);
  audio().stop(again);
  audio().stop(clickWhilePaused);
  audio().stop(music);
  EXPECT_FALSE(audio().isPlaying(music));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  audio().setPaused(true);
  // Started while paused, it plays, as a sound started on a channel then does.
  VoiceId restarted = audio().play("sounds/theme.wav", {1, true, SoundCategory::Music});
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_TRUE(audio().isPlaying(restarted));
  EXPECT_EQ(playingAndHeard().first, 0);
  EXPECT_TRUE(warnings.empty());
}

// The game plays on as it does without a sound card from the start: each voice runs for its clip's
// length, unheard; those that waited start then, as they would have on the device.
TEST_F(LateMixerTest, WithoutADeviceWhenItOpensTheGamePlaysOnSilently) {
  LogRecorder lines(engine.log());
  VoiceId music = audio().play("sounds/short.wav", {1, true, SoundCategory::Music});
  VoiceId waited = audio().play("sounds/half.wav");
  run(1.0);  // nothing has played yet, so nothing has ended
  {
    ScopedEnv none("SDL_AUDIODRIVER", "no_such_sound_system");
    audio().openDevice();
  }
  auto saysNoDevice = [&lines] {
    return std::count_if(lines.lines().begin(), lines.lines().end(), [](const std::string& line) {
      return line.find("no sound device") != std::string::npos;
    });
  };
  EXPECT_EQ(saysNoDevice(), 1);
  EXPECT_TRUE(audio().isPlaying(music));
  EXPECT_TRUE(audio().isPlaying(waited));
  VoiceId later = audio().play("sounds/long.wav");
  ASSERT_NE(later, kNoVoice);
  run(0.4);
  EXPECT_TRUE(audio().isPlaying(waited));
  audio().setPaused(true);
  run(1.0);
  EXPECT_TRUE(audio().isPlaying(waited));  // held
  audio().setPaused(false);
  run(0.3);
  EXPECT_FALSE(audio().isPlaying(waited));
  EXPECT_TRUE(audio().isPlaying(later));
  audio().openDevice();  // asked again: it does not try twice
  run(2.0);
  EXPECT_FALSE(audio().isPlaying(later));
  EXPECT_TRUE(audio().isPlaying(music));
  audio().stop(music);
  EXPECT_FALSE(audio().isPlaying(music));
  EXPECT_EQ(audio().play("sounds/nothing.wav"), kNoVoice);
  run(0.1);
  EXPECT_EQ(audio().voiceCount(), 0u);
  EXPECT_EQ(saysNoDevice(), 1);
  EXPECT_EQ(warnings.size(), 1u);  // the missing clip
}

}  // namespace
