// The exclude list as read from a file, and the decoder that reads it. The input is the
// list's text, optionally followed by a NUL byte and a program file to decode; without one
// a small built-in program is loaded.
#include "core/base.h"
#include "core/loaders.h"
#include "disassembler/diss_exclude.h"
#include "disassembler/engine.h"
#include "fuzz/fuzz_support.h"
#include "platform/errors.h"

namespace {

const QByteArray kProgram("\x01\x08\x0b\x08\x0a\x00\x9e\x32\x30\x36\x31\x00\x00\x00"
                          "\x78\xa9\x00\x8d\x20\xd0\x8d\x21\xd0\x20\x1a\x08\xd0\xf5\x4c\x0d\x08"
                          "\xee\x20\xd0\x60\x00\xff",
                          37);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // What the decoder reads is put back for every input: the image with its marks and the
  // opcode table. Its own tables it rewrites whole on every run (entries past the last one it
  // makes are cleared up to the highest one any run wrote), so no input sees another's.
  RESET_SHARED_STATE();
  OPCODEFILLER();
  const QByteArray in = korv::fuzz::inputBytes(data, size);
  const qsizetype nul = in.indexOf('\0');
  QByteArray program = nul < 0 ? kProgram : in.mid(nul + 1, korv::PRG_LIMIT);
  if (!korv::CHECK_PRG(program).isEmpty()) program = kProgram;
  korv::LOAD_PRG_BYTES(program);
  QStringList lines = korv::splitExcludeText(nul < 0 ? in : in.left(nul));
  korv::joinExcludeText(lines);
  try {
    PASS1(lines);
  } catch (const korv::ConvertError&) {
    // A damaged line is refused with its message; not a fault.
  }
  korv::sortExcludeLines(lines);
  return 0;
}
