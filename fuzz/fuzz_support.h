#pragma once
// What the fuzz targets share: the input as a byte array, a Qt application for the targets
// that need widgets, and one private temporary folder for anything written to disk.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace korv::fuzz {

inline QByteArray inputBytes(const uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Starts a Qt application on the offscreen platform (once; later calls do nothing).
void startQt();

// A folder of this process's own, removed at exit; the only place a target writes to.
const QString& scratchDir();

}  // namespace korv::fuzz
