/*
 * Ties the sensitivity engines' enum values and flip requests to entries of the catalogue. The
 * inputOf() overloads find an entry by a pointer to the member it holds, and inputKey() reads the
 * key from that entry. flipRequests() walks the catalogue, drops what flipPointInPlay() rejects,
 * takes the search range from flipRangeOf() and adds a setter through which an engine can try
 * other values.
 */
#include "SensitivityInputs.h"

#include <QByteArrayView>
#include <QStringList>

#include <algorithm>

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
    // Household income has no TornadoInput counterpart, so it is looked up directly.
    case FlipInput::HouseholdIncome:
        return inputHolding(&NetWorthAssumptions::HouseholdIncome);
    }
    // Reached only by a value outside the enumerators; the function must still return a reference.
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

bool flipPointInPlay(const InputInfo& info, const Scenario& scenario) {
    // The setters of flipRequests() carry only the NetWorth part back, so entries of other groups
    // are turned away here, as are those whose value is not a double.
    if (!info.FlipOff || info.Group != InputGroup::NetWorth ||
        !std::holds_alternative<double>(info.Access.Get(scenario)))
        return false;
    const QStringList conditions =
        QString::fromLatin1(info.FlipOff).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& condition : conditions) {
        const qsizetype equals = condition.indexOf(QLatin1Char('='));
        // Without '=' the condition is about the entry itself: indexOf() gives -1, so mid(0) below
        // reads the whole text as the number. "0" means off when this input is 0, "Key=0" off when
        // the input Key is 0. One condition that holds is enough.
        const InputInfo* other =
            equals < 0 ? &info : findInput(QStringView(condition).left(equals));
        bool ok = false;
        const double off = condition.mid(equals + 1).toDouble(&ok);
        // A condition that names no input or no number is a slip in the catalogue, which its
        // test catches; it is not taken as off.
        if (other && ok && inputNumber(*other, scenario) == off)
            return false;
    }
    return true;
}

FlipRange flipRangeOf(const InputInfo& info, const Scenario& scenario) {
    const double value = inputNumber(info, scenario);
    // Just inside a minimum the value must lie above.
    const double low = info.MinimumIncluded ? info.Minimum : info.Minimum + 0.001;
    FlipRange range;
    if (info.Kind == InputKind::Money) {
        const bool monthly = QByteArrayView(info.Unit).endsWith("per month");
        range.Low = low;
        // The floor keeps the search wide for small or zero values: 500 a month gives 10000 rather
        // than 5000, while 3000 gives 30000.
        range.High = std::max(10 * value, monthly ? 10000.0 : 100000.0);
        range.Decimals = 2;
    } else {
        // With a minimum of 0 included, a value of 5 is searched from 0 to 25, and 50 from 30 to
        // 70.
        range.Low = std::max(low, value - 20);
        range.High = value + 20;
        range.Decimals = 3;
    }
    // Applied last, so that neither the money floor nor the added 20 points can pass the entry's
    // maximum.
    range.High = std::min(range.High, info.Maximum);
    return range;
}

std::vector<FlipRequest> flipRequests(const Scenario& scenario) {
    std::vector<FlipRequest> requests;
    for (const InputInfo& info : inputCatalogue()) {
        if (!flipPointInPlay(info, scenario))
            continue;
        FlipRequest r;
        r.Key = info.Key;
        r.Current = inputNumber(info, scenario);
        r.Range = flipRangeOf(info, scenario);
        const InputInfo* entry = &info;
        // The catalogue's accessors work on a whole Scenario, so the assumptions are wrapped in a
        // temporary one, changed there and copied back.
        r.Set = [entry](NetWorthAssumptions& assumptions, double value) {
            Scenario s;
            s.NetWorth = assumptions;
            setInputNumber(*entry, s, value);
            assumptions = s.NetWorth;
        };
        requests.push_back(std::move(r));
    }
    return requests;
}

std::vector<FlipRequest> flipRequests(const RentBuyInputs& inputs,
                                      const NetWorthAssumptions& assumptions) {
    // Parts other than these two keep a new Scenario's defaults, and off conditions that name an
    // input there are judged by them.
    Scenario s;
    s.Inputs = inputs;
    s.NetWorth = assumptions;
    return flipRequests(s);
}

} // namespace hw
