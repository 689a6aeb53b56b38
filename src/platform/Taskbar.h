#pragma once

namespace hw {

// Leaves the main window as the program's only taskbar entry. Windows gives the application
// object a hidden window of its own that must be taken off the taskbar; Qt has no such window,
// so there is nothing to do elsewhere.
void hideAppTaskbarButton();

} // namespace hw
