#pragma once
// What the fuzz targets share: the input as a byte array and one private temporary folder for
// anything written to disk. Without widgets: the targets of work routines link only the work
// libraries, so a widget reached from one of them does not build.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace korv::fuzz {

inline QByteArray inputBytes(const uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of this process's own, removed at exit; the only place a target writes to.
const QString& scratchDir();

}  // namespace korv::fuzz
