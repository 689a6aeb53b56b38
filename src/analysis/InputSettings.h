#pragma once

// The inputs in the settings file, each under the section and key its catalogue entry names.
// Reading never fails: an input without an entry takes its first-run value, and so does one
// whose entry does not read as a value of its type or lies outside its range (the classic
// inputs take whatever their fields can hold, as they always have). Writing changes only these
// entries and keeps every other section and line of the file as it was.

#include "InputCatalogue.h"

namespace hw {

class IniFile;

// Reads the inputs of `group` into `scenario`, leaving its other inputs alone.
void readInputSettings(const IniFile& ini, InputGroup group, Scenario& scenario);

// Writes the inputs of `group`. Throws IniFileError like IniFile's writes; nothing reaches the
// disk before updateFile(). A section that is not there yet is added after the others, so the
// groups are written in the order their sections should stand in a new file.
void writeInputSettings(IniFile& ini, InputGroup group, const Scenario& scenario);

} // namespace hw
