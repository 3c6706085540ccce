#pragma once
// The records of a RIFF WAVE header for PCM sound, laid out byte for byte as they stand in the
// file: packed, every number little-endian.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct TRIFFHEADER {
  char RIFF[4];      // "RIFF"
  int32_t FILESIZE;  // length of the file less 8
  char TYPESTR[4];   // "WAVE"
};

struct TCHUNKREC {
  char ID[4];    // "fmt " or "data"
  int32_t SIZE;  // bytes that follow the chunk record
};

struct TWAVEFORMATREC {
  uint16_t TAG;  // 1 = PCM
  uint16_t CHANNELS;
  int32_t SAMPLESPERSEC;
  int32_t BYTESPERSEC;
  uint16_t BLOCKALIGN;
};

struct TPCMWAVEFORMATREC {
  TWAVEFORMATREC WF;
  uint16_t BITSPERSAMPLE;
};

struct TWAVHEADER {
  TRIFFHEADER RIFFHDR;
  TCHUNKREC FMTCHUNK;
  TPCMWAVEFORMATREC FMT;
  TCHUNKREC DATACHUNK;
};

#pragma pack(pop)

static_assert(sizeof(TRIFFHEADER) == 12);
static_assert(sizeof(TCHUNKREC) == 8);
static_assert(sizeof(TWAVEFORMATREC) == 14);
static_assert(sizeof(TPCMWAVEFORMATREC) == 16);
static_assert(sizeof(TWAVHEADER) == 44);
static_assert(offsetof(TWAVHEADER, FMTCHUNK) == 12);
static_assert(offsetof(TWAVHEADER, FMT) == 20);
static_assert(offsetof(TWAVHEADER, DATACHUNK) == 36);

// The header of a one-channel, 8-bit PCM sound of `samples` bytes at `rate` samples a second.
TWAVHEADER MAKE_WAVHEADER(int32_t samples, int32_t rate);

// The 44 bytes of a header as they stand in the file (little-endian whatever the host).
void WAVHEADER_BYTES(const TWAVHEADER& header, unsigned char (&out)[sizeof(TWAVHEADER)]);
