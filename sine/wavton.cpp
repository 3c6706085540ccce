/*
 * Fills a header for one-channel, 8-bit PCM sound and writes it field by field into its 44 file
 * bytes, low byte first, whatever the host's byte order or the struct layout in memory.
 */
#include "sine/wavton.h"

#include <cstring>

TWAVHEADER MAKE_WAVHEADER(int32_t samples, int32_t rate) {
  TWAVHEADER h{};
  std::memcpy(h.RIFFHDR.RIFF, "RIFF", 4);
  // 36 is the 44-byte header less the 8 bytes of the RIFF id and this size field; 16384 samples
  // give 16420.
  h.RIFFHDR.FILESIZE = samples + 36;
  std::memcpy(h.RIFFHDR.TYPESTR, "WAVE", 4);
  std::memcpy(h.FMTCHUNK.ID, "fmt ", 4);
  h.FMTCHUNK.SIZE = 16;
  h.FMT.WF.TAG = 1;
  h.FMT.WF.CHANNELS = 1;
  h.FMT.WF.SAMPLESPERSEC = rate;
  // With one channel of one byte, the bytes per second equal the samples per second, and a block
  // is one byte.
  h.FMT.WF.BYTESPERSEC = rate;
  h.FMT.WF.BLOCKALIGN = 1;
  h.FMT.BITSPERSAMPLE = 8;
  std::memcpy(h.DATACHUNK.ID, "data", 4);
  h.DATACHUNK.SIZE = samples;
  return h;
}

namespace {

// A cursor that each call writes at and then moves on past; the caller provides the room.
struct Writer {
  unsigned char* p;
  void chars(const char (&s)[4]) {
    std::memcpy(p, s, 4);
    p += 4;
  }
  void u16(uint16_t v) {
    *p++ = static_cast<unsigned char>(v & 0xFF);
    *p++ = static_cast<unsigned char>(v >> 8);
  }
  // Cast to unsigned first so the shifts are well defined for negative values; for example, 16 is
  // written as 10 00 00 00.
  void i32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int s = 0; s < 32; s += 8) *p++ = static_cast<unsigned char>((u >> s) & 0xFF);
  }
};

}  // namespace

// The calls follow the field order: 4 + 4 + 4 + 4 + 4 + 2 + 2 + 4 + 4 + 2 + 2 + 4 + 4 = 44 bytes,
// matching the offsets the header asserts.
void WAVHEADER_BYTES(const TWAVHEADER& h, unsigned char (&out)[sizeof(TWAVHEADER)]) {
  Writer w{out};
  w.chars(h.RIFFHDR.RIFF);
  w.i32(h.RIFFHDR.FILESIZE);
  w.chars(h.RIFFHDR.TYPESTR);
  w.chars(h.FMTCHUNK.ID);
  w.i32(h.FMTCHUNK.SIZE);
  w.u16(h.FMT.WF.TAG);
  w.u16(h.FMT.WF.CHANNELS);
  w.i32(h.FMT.WF.SAMPLESPERSEC);
  w.i32(h.FMT.WF.BYTESPERSEC);
  w.u16(h.FMT.WF.BLOCKALIGN);
  w.u16(h.FMT.BITSPERSAMPLE);
  w.chars(h.DATACHUNK.ID);
  w.i32(h.DATACHUNK.SIZE);
}
