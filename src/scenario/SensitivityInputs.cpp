#include "SensitivityInputs.h"

namespace hw {

const InputInfo& inputOf(FlipInput input) {
    switch (input) {
    case FlipInput::CurrentRent:
        return inputOf(TornadoInput::CurrentRent);
    case FlipInput::HomeAppreciationPercentage:
        return inputOf(TornadoInput::HomeAppreciationPercentage);
    case FlipInput::InvestmentReturn:
        return inputOf(TornadoInput::InvestmentReturn);
    case FlipInput::InterestRate:
        return inputOf(TornadoInput::InterestRate);
    case FlipInput::PurchasePrice:
        return inputOf(TornadoInput::PurchasePrice);
    case FlipInput::HouseholdIncome:
        return inputHolding(&NetWorthAssumptions::HouseholdIncome);
    }
    return inputOf(TornadoInput::CurrentRent);
}

const InputInfo& inputOf(TornadoInput input) {
    switch (input) {
    case TornadoInput::CurrentRent:
        return inputHolding(&RentBuyInputs::CurrentRent);
    case TornadoInput::AnnualRentIncrease:
        return inputHolding(&RentBuyInputs::AnnualRentIncrease);
    case TornadoInput::HomeAppreciationPercentage:
        return inputHolding(&RentBuyInputs::HomeAppreciationPercentage);
    case TornadoInput::InvestmentReturn:
        return inputHolding(&NetWorthAssumptions::InvestmentReturn);
    case TornadoInput::InterestRate:
        return inputHolding(&RentBuyInputs::InterestRate);
    case TornadoInput::YearsUntilSell:
        return inputHolding(&RentBuyInputs::YearsUntilSell);
    case TornadoInput::Maintenance:
        return inputHolding(&NetWorthAssumptions::Maintenance);
    case TornadoInput::SellingCosts:
        return inputHolding(&NetWorthAssumptions::SellingCosts);
    case TornadoInput::PropertyTaxRate:
        return inputHolding(&RentBuyInputs::PropertyTaxRate);
    case TornadoInput::PurchasePrice:
        return inputHolding(&RentBuyInputs::PurchasePrice);
    }
    return inputHolding(&RentBuyInputs::CurrentRent);
}

const char* inputKey(FlipInput input) {
    return inputOf(input).Key;
}

const char* inputKey(TornadoInput input) {
    return inputOf(input).Key;
}

} // namespace hw
