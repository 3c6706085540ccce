#pragma once
// Sound output: plays a complete WAV image held in memory and returns when it has ended.
// The program plays through ALSA; tests may put a player of their own in its place.
#include <QByteArray>
#include <functional>

namespace korv {

// A player: takes a whole WAV image, plays it to its end, and says whether it could.
using WavPlayer = std::function<bool(const QByteArray& wav)>;

// Plays the image with the current player and waits until it has ended. False when it could
// not be played (no device, a format the device rejects, an image that is no PCM WAV).
bool playWavBlocking(const QByteArray& wav);

// Installs another player and returns the previous one; an empty player puts ALSA back.
WavPlayer setWavPlayer(WavPlayer next);

// Plays the image on the named ALSA device ("default" is the user's default output).
// ALSA's own diagnostics are kept off the console: a failure shows only in the result.
bool playWavAlsa(const QByteArray& wav, const char* device = "default");

// The PCM layout and the sample bytes of a WAV image; false when it is no usable PCM WAV.
// The sample run is cut to the bytes the image really holds.
struct WavPcm {
  int channels = 0;
  int rate = 0;
  int bitsPerSample = 0;
  const char* data = nullptr;
  qsizetype dataSize = 0;
};
bool parseWavPcm(const QByteArray& wav, WavPcm& out);

}  // namespace korv
