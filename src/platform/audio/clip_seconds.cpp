// How long a clip plays, for the voices nobody hears (no device): read from the file's header, so
// that the music's megabytes of samples are never read just to learn their length.

#include "platform/audio/audio.h"
#include "platform/audio/sound_length.h"

namespace engine {

std::optional<std::string> Audio::oggTwinOf(const std::string& clip) {
  if (!clip.ends_with(".wav")) return std::nullopt;
  return clip.substr(0, clip.size() - 4) + ".ogg";
}

double Audio::clipSeconds(const std::string& clip) {
  auto known = clipSeconds_.find(clip);
  if (known != clipSeconds_.end()) return known->second;
  double& seconds = clipSeconds_[clip];
  // The file that plays: the OGG shipped in place of the WAV, where there is one.
  std::string file = clip;
  std::optional<FileHead> head;
  if (auto twin = oggTwinOf(clip)) head = assets_.tryReadHead(*twin, kSoundHeadBytes, kOggTailBytes);
  if (head)
    file = *oggTwinOf(clip);
  else
    head = readClipHead(clip, kSoundHeadBytes);
  if (!head) return seconds = 0;
  // An Ogg stream under another name: its length is on its last page.
  if (isOgg(head->bytes) && head->tail.empty() && head->size > head->bytes.size())
    if (!(head = readClipHead(file, kSoundHeadBytes, kOggTailBytes))) return seconds = 0;
  SoundLength length = readSoundLength(head->bytes, head->tail, head->size);
  // Long extra chunks before a WAV's samples: read on as far as the header says.
  while (length.needBytes > head->bytes.size()) {
    auto longer = readClipHead(file, length.needBytes);
    if (!longer || longer->bytes.size() <= head->bytes.size()) break;
    head = std::move(longer);
    length = readSoundLength(head->bytes, head->tail, head->size);
  }
  if (!length.ok()) {
    std::string problem = length.problem.empty() ? "changed while it was read" : length.problem;
    warnOnce(clip, "audio: sound file '" + head->path + "' " + problem + "; it stays silent");
    return seconds = 0;
  }
  return seconds = length.seconds;
}

}  // namespace engine
