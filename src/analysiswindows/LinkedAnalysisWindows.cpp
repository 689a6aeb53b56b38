// Linked into the programs that open the analysis windows without the module (the tests): the
// same factory as a static plugin, which the main window takes before it looks for the module.

#include <QtPlugin>

Q_IMPORT_PLUGIN(AnalysisWindowsPlugin)
