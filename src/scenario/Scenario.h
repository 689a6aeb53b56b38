#pragma once

// A scenario: one variant of the rent-or-buy decision that a person keeps, shares and sets beside
// others, and what the command line, the scenario files and the windows pass between them. It
// holds a name, free notes, the classic inputs (the tax rate as the text of the window's
// tax-rate box, '.' as its decimal point), the net-worth assumptions and the simulation
// settings. Every input in it is described in InputCatalogue.h.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QString>

namespace hw {

struct Scenario {
    QString Name;  // shown in window titles and as the comparison's column heading; may be empty
    QString Notes; // free text, line breaks allowed
    // IncomeTaxRate here is not used: the rate is IncomeTaxRateText, which rentBuyInputs()
    // converts as the window converts the text of its tax-rate box.
    RentBuyInputs Inputs;
    QString IncomeTaxRateText;
    NetWorthAssumptions NetWorth;
    MonteCarloSettings MonteCarlo;
};

// What New Scenario starts from: every input at its Reset value (the values Reset puts into the
// window, the default assumptions and simulation settings).
Scenario defaultScenario();

// Every input at the value the program takes the first time it runs.
Scenario firstRunScenario();

// The classic inputs with the tax rate converted from its text ('.' as the decimal point).
// Throws EConvertError when the text is not a number.
RentBuyInputs rentBuyInputs(const Scenario& scenario);

} // namespace hw
