#pragma once
// The ROM save's target over the work file pair the machine is bound to.
#include "romeditor/RomSave.h"

#include <memory>

class QWidget;

namespace tw {

std::unique_ptr<RomSaveTarget> workRomSaveTarget(QWidget* parent);

}  // namespace tw
