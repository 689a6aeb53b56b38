#pragma once

#include <QString>

namespace hw {

// The folder of the running program, ending in a separator; the help file and the licence
// lie there.
QString programFolder();

// The folder of the saved-values file, ending in a separator:
// $XDG_CONFIG_HOME (normally ~/.config) followed by Corvessa/Hearthwise/.
QString settingsFolder();

} // namespace hw
