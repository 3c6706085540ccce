// The snapshot loader on arbitrary bytes: the check, the load, the log lines and the register
// page.
#include "core/base.h"
#include "core/loaders.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RESET_SHARED_STATE();
  // The file reader hands the loader at most this many bytes.
  const QByteArray in = korv::fuzz::inputBytes(data, std::min<size_t>(size, korv::VSF_LIMIT));
  if (!korv::CHECK_VSF(in).isEmpty()) return 0;
  korv::LOAD_VSF_BYTES(in);
  korv::VSF_LOG_LINES("fuzz.vsf");
  korv::REGISTER_PAGE_LINES();
  return 0;
}
