#include "Taskbar.h"

namespace hw {

void hideAppTaskbarButton() {}

} // namespace hw
