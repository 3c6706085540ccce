#include "platform/sound.h"

#include <alsa/asoundlib.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace korv {

namespace {

uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint32_t>(u[0]) | static_cast<uint32_t>(u[1]) << 8 | static_cast<uint32_t>(u[2]) << 16 |
         static_cast<uint32_t>(u[3]) << 24;
}

uint16_t le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(u[0] | u[1] << 8);
}

// ALSA writes its complaints to stderr unless told otherwise; a sound that cannot be played
// is not worth a word to the user.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

WavPlayer& player() {
  static WavPlayer p;
  return p;
}

// Closes the device on every way out.
struct PcmHandle {
  snd_pcm_t* pcm = nullptr;
  ~PcmHandle() {
    if (pcm) snd_pcm_close(pcm);
  }
};

}  // namespace

bool parseWavPcm(const QByteArray& wav, WavPcm& out) {
  const char* base = wav.constData();
  const qsizetype size = wav.size();
  if (size < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0) return false;
  bool haveFmt = false;
  WavPcm f;
  qsizetype pos = 12;
  while (pos + 8 <= size) {
    const char* id = base + pos;
    const qint64 chunk = le32(base + pos + 4);
    const qsizetype body = pos + 8;
    const qint64 avail = size - body;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (chunk < 16 || avail < 16) return false;
      if (le16(base + body) != 1) return false;  // PCM only
      f.channels = le16(base + body + 2);
      f.rate = static_cast<int>(le32(base + body + 4));
      f.bitsPerSample = le16(base + body + 14);
      haveFmt = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (!haveFmt) return false;
      f.data = base + body;
      f.dataSize = static_cast<qsizetype>(chunk < avail ? chunk : avail);
      if (f.channels < 1 || f.rate < 1 || (f.bitsPerSample != 8 && f.bitsPerSample != 16)) return false;
      out = f;
      return true;
    }
    // Chunks are padded to an even length.
    const qint64 next = static_cast<qint64>(body) + chunk + (chunk & 1);
    if (next > size) return false;
    pos = static_cast<qsizetype>(next);
  }
  return false;
}

bool playWavAlsa(const QByteArray& wav, const char* device) {
  WavPcm f;
  if (!parseWavPcm(wav, f)) return false;
  snd_lib_error_set_handler(quietAlsa);

  PcmHandle h;
  if (snd_pcm_open(&h.pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    h.pcm = nullptr;
    return false;
  }
  const snd_pcm_format_t format = f.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  // Resampling allowed: few devices take rates as low as 441 samples a second.
  if (snd_pcm_set_params(h.pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(f.channels),
                         static_cast<unsigned>(f.rate), 1, 500000) < 0)
    return false;

  const qsizetype frameBytes = static_cast<qsizetype>(f.channels) * (f.bitsPerSample / 8);
  const char* p = f.data;
  snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(f.dataSize / frameBytes);
  int failures = 0;
  while (left > 0) {
    snd_pcm_sframes_t n = snd_pcm_writei(h.pcm, p, left);
    if (n < 0) {
      // An underrun or a suspend: get the device going again, but give up on a device that
      // keeps failing instead of hanging the window.
      if (++failures > 16 || snd_pcm_recover(h.pcm, static_cast<int>(n), 1) < 0) return false;
      continue;
    }
    failures = 0;
    p += static_cast<qsizetype>(n) * frameBytes;
    left -= static_cast<snd_pcm_uframes_t>(n);
  }
  // Waits until every frame has been played.
  snd_pcm_drain(h.pcm);
  return true;
}

bool playWavBlocking(const QByteArray& wav) {
  const WavPlayer& p = player();
  if (p) return p(wav);
  return playWavAlsa(wav);
}

WavPlayer setWavPlayer(WavPlayer next) {
  WavPlayer prev = std::move(player());
  player() = std::move(next);
  return prev;
}

}  // namespace korv
