#pragma once

// A scenario as the main window holds it, and the conversions both ways. The window keeps the
// classic inputs in its fields, the tax rate as the text of its tax-rate box in the user's
// notation, and the net-worth assumptions and simulation settings beside them; a scenario file
// writes the tax rate with '.' so that it means the same on every machine. The fuzz target of
// scenario files runs these same conversions, so what it checks is what the window does.

#include "ScenarioFile.h"

namespace hw {

// The tax-rate text of a file ('.' as the decimal point) as the box shows it where the decimal
// point is decimalPoint. A text that is no number with '.' is returned unchanged.
QString taxRateForBox(const QString& fileText, char decimalPoint);

// The box's text written with '.', for a file. A text that is no number with decimalPoint is
// returned unchanged, so that saving it is refused with the text the user sees.
QString taxRateForFile(const QString& boxText, char decimalPoint);

// What the window shows for a scenario: the same values, the tax rate as the box shows it.
Scenario windowValues(const Scenario& scenario, char decimalPoint);

// The scenario the window's values make (the tax rate as the box shows it), with its name and
// notes.
Scenario scenarioFromWindow(const Scenario& values, const QString& name, const QString& notes,
                            char decimalPoint);

// Whether two scenarios hold the same name, notes and settings (sameScenarioValue() for each).
bool sameScenario(const Scenario& a, const Scenario& b);

} // namespace hw
