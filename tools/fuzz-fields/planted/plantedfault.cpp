/*
 * Reads FUZZ_PLANTED_FAULT afresh on every call.
 */
#include "plantedfault.h"

#include <QByteArray>

namespace planted {

QString plantedFault() { return QString::fromLocal8Bit(qgetenv("FUZZ_PLANTED_FAULT")); }

}  // namespace planted
