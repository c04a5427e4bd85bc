/*
 * Keeps the process's one port map in a function-local static, built on first use.
 */
#include "core/IoPortMap.h"

namespace tw {

IoPortMap& ioPortMap() {
    static IoPortMap map;
    return map;
}

void Init_IOPortMap() { ioPortMap() = IoPortMap{}; }

}  // namespace tw
