// The program-file loader on arbitrary bytes: the check, the load and the log lines.
#include "core/base.h"
#include "core/loaders.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RESET_SHARED_STATE();
  // The file reader hands the loader at most this many bytes.
  const QByteArray in = korv::fuzz::inputBytes(data, std::min<size_t>(size, korv::PRG_LIMIT));
  if (!korv::CHECK_PRG(in).isEmpty()) return 0;
  korv::LOAD_PRG_BYTES(in);
  korv::PRG_LOG_LINES("fuzz.prg");
  return 0;
}
