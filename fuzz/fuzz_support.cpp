/*
 * Makes one temporary folder on first call and returns its path.
 */
#include "fuzz/fuzz_support.h"

#include <QTemporaryDir>

namespace korv::fuzz {

const QString& scratchDir() {
  static QTemporaryDir dir;
  static const QString path = dir.path();
  return path;
}

}  // namespace korv::fuzz
