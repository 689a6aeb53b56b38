#!/usr/bin/env python3
"""Independent reference for the net-worth comparison's test figures.

Follows the method month by month in 50-digit decimal arithmetic, with its own loan formulas,
so that the expected values in tst_networth.cpp do not come from the code they test. Run it to
print the yearly figures, the horizon figures and the break-even rent of each derived case.
With --random it writes random cases of the Federal tax model, with their own transcription of
the federal tables and rules, which tst_networthtaxes.cpp compares with the engine.
"""
import argparse
import json
import random
from decimal import Decimal as Dec, ROUND_CEILING, getcontext

getcontext().prec = 50

RESET = dict(CurrentRent=750, AnnualRentIncrease=2, PurchasePrice=150000,
             DownPaymentPercentage=20, TermInYears=30, InterestRate=7, YearsUntilSell=8,
             HomeAppreciationPercentage=1, PropertyTaxRate=1, AnnualHomeownersInsurance=1500,
             IncomeTaxRate=25)
DEFAULTS = dict(InvestmentReturn=5, BuyingCosts=3, SellingCosts=6, Maintenance=1, MonthlyHOA=0,
                PMIRate=0.5, RentersInsurance=0, CapitalGainsTaxRate=15,
                HomeSaleExclusion=250000, StandardDeduction=15000, OtherDeductions=0,
                TaxModel='Simple', FilingStatus='MarriedJointly', HouseholdIncome=120000,
                IncomeGrowth=3, StateIncomeTaxRate=5, FirstTaxYear=2025, TaxIndexation=2.5)
TEXT_KEYS = ('TaxModel', 'FilingStatus')
WHOLE_KEYS = ('TermInYears', 'YearsUntilSell', 'FirstTaxYear')

# The federal figures as published (taxable income at which 12, 22, 24, 32, 35 and 37 % begin,
# the standard deduction, and where gains are taxed at 15 and 20 %), typed here from the
# publications rather than read from the program's data file.
FEDERAL = {
    2025: dict(Single=(11925, 48475, 103350, 197300, 250525, 626350, 15750, 48350, 533400),
               MarriedJointly=(23850, 96950, 206700, 394600, 501050, 751600, 31500, 96700,
                               600050),
               MarriedSeparately=(11925, 48475, 103350, 197300, 250525, 375800, 15750, 48350,
                                  300000),
               HeadOfHousehold=(17000, 64850, 103350, 197300, 250500, 626350, 23625, 64750,
                                566700)),
    2026: dict(Single=(12400, 50400, 105700, 201775, 256225, 640600, 16100, 49450, 545500),
               MarriedJointly=(24800, 100800, 211400, 403550, 512450, 768700, 32200, 98900,
                               613700),
               MarriedSeparately=(12400, 50400, 105700, 201775, 256225, 384350, 16100, 49450,
                                  306850),
               HeadOfHousehold=(17700, 67450, 105700, 201750, 256200, 640600, 24150, 66200,
                                579600)),
    2027: dict(Single=(12800, 52025, 109125, 208325, 264550, 661375, 16600, 51050, 563200),
               MarriedJointly=(25600, 104050, 218250, 416650, 529100, 793650, 33200, 102100,
                               633600),
               MarriedSeparately=(12800, 52025, 109125, 208325, 264550, 396825, 16600, 51050,
                                  316800),
               HeadOfHousehold=(18250, 69650, 109100, 208300, 264550, 661350, 24925, 68350,
                                598400)),
}
RATES = [Dec(r) / 100 for r in (10, 12, 22, 24, 32, 35, 37)]


class Federal:
    """One tax year's figures for one filing status, and the household's tax in it."""

    def __init__(self, year, status, indexation):
        self.year, self.status = year, status
        base = min(year, 2027)
        factor = (1 + indexation / 100) ** (year - base) if year > base else Dec(1)
        row = [Dec(x) * factor for x in FEDERAL[base][status]]
        self.starts = [Dec(0)] + row[:6]
        self.standard, self.gains15, self.gains20 = row[6], row[7], row[8]
        separate = status == 'MarriedSeparately'
        self.separate = separate
        self.limit = Dec(375000 if separate else 750000)
        self.niit_threshold = Dec({'MarriedJointly': 250000, 'MarriedSeparately': 125000}
                                  .get(status, 200000))
        self.exclusion = Dec(500000 if status == 'MarriedJointly' else 250000)

    def ordinary(self, taxable):
        tax = Dec(0)
        for i, rate in enumerate(RATES):
            top = self.starts[i + 1] if i + 1 < len(RATES) else None
            if taxable <= self.starts[i]:
                break
            tax += rate * ((taxable if top is None else min(taxable, top)) - self.starts[i])
        return tax

    def salt(self, x, income):
        if self.year <= 2029:
            g = Dec('1.01') ** (self.year - 2025)
            base, threshold = 40000 * g, 500000 * g
            rate, floor = Dec('0.30'), Dec(10000)
            if self.separate:
                base, threshold, rate, floor = base / 2, threshold / 2, Dec('0.15'), Dec(5000)
            cap = max(floor, base - rate * max(Dec(0), income - threshold))
        else:
            cap = Dec(5000 if self.separate else 10000)
        return min(x, cap)

    def pmi(self, pmi, income):
        if self.year < 2026:
            return Dec(0)
        start, step = (50000, 500) if self.separate else (100000, 1000)
        steps = (max(Dec(0), income - start) / step).to_integral_value(rounding=ROUND_CEILING)
        return pmi * max(Dec(0), 1 - Dec('0.1') * steps)

    def tax_return(self, income, state, prop, interest, average, pmi, other):
        share = Dec(1) if average == 0 else min(Dec(1), self.limit / average)
        itemized = self.salt(state + prop, income) + interest * share + self.pmi(pmi, income) \
            + other
        taxable = max(Dec(0), income - max(self.standard, itemized))
        return taxable, self.ordinary(taxable)

    def gains(self, taxable, gain, income):
        if gain <= 0:
            return Dec(0)
        low, high = taxable, taxable + gain
        middle = max(Dec(0), min(high, self.gains20) - max(low, self.gains15))
        top = max(Dec(0), high - max(low, self.gains20))
        niit = Dec('0.038') * min(gain, max(Dec(0), income + gain - self.niit_threshold))
        return Dec('0.15') * middle + Dec('0.20') * top + niit

CASES = {
    'worked example': {},
    'PMI that stops': dict(DownPaymentPercentage=10, TermInYears=15, YearsUntilSell=10,
                           CurrentRent=1100),
    'term shorter than horizon': dict(TermInYears=5, YearsUntilSell=10),
    'itemizing above the standard deduction': dict(PurchasePrice=500000, CurrentRent=2600,
                                                   IncomeTaxRate=32, YearsUntilSell=12,
                                                   HomeAppreciationPercentage=3),
    'home gain above the exclusion': dict(PurchasePrice=400000, CurrentRent=2000,
                                          HomeAppreciationPercentage=8, YearsUntilSell=20),
    'negative return': dict(InvestmentReturn=-3, YearsUntilSell=10),
    'falling rent': dict(AnnualRentIncrease=-2, CurrentRent=1200, YearsUntilSell=15),
    'no interest': dict(InterestRate=0),
    'fees, renter insurance and other deductions': dict(
        MonthlyHOA=150, RentersInsurance=240, OtherDeductions=20000, Maintenance=1.5,
        IncomeTaxRate=24, YearsUntilSell=6, CurrentRent=1000),
}

YEAR_KEYS = ['HomeValue', 'Balance', 'InterestPaid', 'PropertyTax', 'TaxSavings',
             'OwnerPortfolio', 'RenterPortfolio', 'NetWorthBuy', 'NetWorthRent']


def run(**changes):
    v = {**RESET, **DEFAULTS, **changes}
    v = {k: (x if k in WHOLE_KEYS + TEXT_KEYS else Dec(str(x))) for k, x in v.items()}
    federal = v['TaxModel'] == 'Federal' 
    price = v['PurchasePrice']
    down = v['DownPaymentPercentage'] / 100 * price
    borrowed = price - down
    payments = 12 * v['TermInYears']
    i = v['InterestRate'] / 1200
    payment = borrowed / payments if i == 0 else borrowed * i / (1 - (1 + i) ** (-payments))

    def balance(k):
        if k >= payments:
            return Dec(0)
        if i == 0:
            return borrowed - k * payment
        p = (1 + i) ** k
        return p * borrowed - (p - 1) * payment / i

    growth = (1 + v['InvestmentReturn'] / 100) ** (Dec(1) / 12)
    tax = v['IncomeTaxRate'] / 100
    gains = v['CapitalGainsTaxRate'] / 100
    sd, od = v['StandardDeduction'], v['OtherDeductions']
    renter = down + v['BuyingCosts'] / 100 * price
    renter_in = renter
    owner = owner_in = Dec(0)
    value = price
    years = []
    for y in range(1, v['YearsUntilSell'] + 1):
        property_tax = v['PropertyTaxRate'] / 100 * value / 12
        upkeep = v['Maintenance'] / 100 * value / 12
        rent = v['CurrentRent'] * (1 + v['AnnualRentIncrease'] / 100) ** (y - 1)
        interest_sum = tax_sum = saving = pmi_sum = Dec(0)
        if federal:
            law = Federal(v['FirstTaxYear'] + y - 1, v['FilingStatus'], v['TaxIndexation'])
            income = v['HouseholdIncome'] * (1 + v['IncomeGrowth'] / 100) ** (y - 1)
            state = income * v['StateIncomeTaxRate'] / 100
            renter_taxable, renter_tax = law.tax_return(income, state, 0, 0, 0, 0, od)
        for k in range(1, 13):
            m = 12 * (y - 1) + k
            paid = payment if m <= payments else Dec(0)
            interest = paid - (balance(m - 1) - balance(m)) if m <= payments else Dec(0)
            pmi = v['PMIRate'] / 100 * borrowed / 12 if balance(m - 1) > Dec('0.8') * price \
                else Dec(0)
            outlay = (paid + property_tax + upkeep + v['AnnualHomeownersInsurance'] / 12
                      + v['MonthlyHOA'] + pmi)
            interest_sum += interest
            tax_sum += property_tax
            pmi_sum += pmi
            if k == 12 and federal:
                average = (balance(12 * (y - 1)) + balance(12 * y)) / 2
                owner_taxable, owner_tax = law.tax_return(income, state, tax_sum, interest_sum,
                                                          average, pmi_sum, od)
                saving = renter_tax - owner_tax
                outlay -= saving
            elif k == 12:
                saving = tax * (max(sd, interest_sum + tax_sum + od) - max(sd, od))
                outlay -= saving
            difference = outlay - (rent + v['RentersInsurance'] / 12)
            owner *= growth
            renter *= growth
            if difference > 0:
                renter += difference
                renter_in += difference
            else:
                owner -= difference
                owner_in -= difference
        value *= 1 + v['HomeAppreciationPercentage'] / 100
        proceeds = value * (1 - v['SellingCosts'] / 100)
        basis = price * (1 + v['BuyingCosts'] / 100)
        if federal:
            owner_gains = law.gains(owner_taxable, max(Dec(0), owner - owner_in)
                                    + max(Dec(0), proceeds - basis - law.exclusion), income)
            renter_gains = law.gains(renter_taxable, max(Dec(0), renter - renter_in), income)
            years.append(dict(
                Year=y, HomeValue=value, Balance=balance(12 * y), InterestPaid=interest_sum,
                PropertyTax=tax_sum, TaxSavings=saving, OwnerPortfolio=owner,
                RenterPortfolio=renter, NetWorthBuy=proceeds - balance(12 * y) + owner
                - owner_gains, NetWorthRent=renter - renter_gains,
                RenterTaxableIncome=renter_taxable, OwnerTaxableIncome=owner_taxable,
                RenterIncomeTax=renter_tax, OwnerIncomeTax=owner_tax,
                RenterGainsTax=renter_gains, OwnerGainsTax=owner_gains))
            continue
        home_tax = gains * max(Dec(0), proceeds - basis - v['HomeSaleExclusion'])
        years.append(dict(
            Year=y, HomeValue=value, Balance=balance(12 * y), InterestPaid=interest_sum,
            PropertyTax=tax_sum, TaxSavings=saving, OwnerPortfolio=owner,
            RenterPortfolio=renter,
            NetWorthBuy=proceeds - balance(12 * y) - home_tax + owner
            - gains * max(Dec(0), owner - owner_in),
            NetWorthRent=renter - gains * max(Dec(0), renter - renter_in)))
    last = years[-1]
    return dict(MonthlyPayment=payment, Years=years,
                Advantage=last['NetWorthBuy'] - last['NetWorthRent'])


def break_even_rent(**changes):
    """The rent at which the advantage is 0, to about 10^-15, by plain bisection."""
    def advantage(rent):
        return run(**{**changes, 'CurrentRent': rent})['Advantage']
    if advantage(Dec(0)) >= 0:
        return None
    low, high = Dec(0), Dec(1000)
    while advantage(high) < 0:
        low, high = high, high * 2
    for _ in range(60):
        middle = (low + high) / 2
        if advantage(middle) < 0:
            low = middle
        else:
            high = middle
    return high


def break_even_year(years):
    found = None
    for y in reversed(years):
        if y['NetWorthBuy'] < y['NetWorthRent']:
            break
        found = y['Year']
    return found


FEDERAL_YEAR_KEYS = YEAR_KEYS + ['RenterTaxableIncome', 'OwnerTaxableIncome', 'RenterIncomeTax',
                                  'OwnerIncomeTax', 'RenterGainsTax', 'OwnerGainsTax']


def random_case(rng):
    """Inputs for the Federal model spread over every filing status, table year and rule."""
    def pick(low, high, places=2):
        return round(rng.uniform(low, high), places)
    return dict(
        TaxModel='Federal',
        FilingStatus=rng.choice(['Single', 'MarriedJointly', 'MarriedSeparately',
                                 'HeadOfHousehold']),
        FirstTaxYear=rng.randint(2025, 2032), YearsUntilSell=rng.randint(1, 12),
        HouseholdIncome=round(10 ** rng.uniform(4, 6.2), 2), IncomeGrowth=pick(-5, 8),
        StateIncomeTaxRate=pick(0, 13), TaxIndexation=pick(0, 5),
        PurchasePrice=round(10 ** rng.uniform(4.8, 6.4), 2), DownPaymentPercentage=pick(3, 50),
        InterestRate=pick(0, 10), TermInYears=rng.choice([10, 15, 30]),
        CurrentRent=pick(500, 9000), AnnualRentIncrease=pick(-2, 6),
        HomeAppreciationPercentage=pick(-3, 9), PropertyTaxRate=pick(0, 2.5),
        AnnualHomeownersInsurance=pick(300, 5000), InvestmentReturn=pick(-3, 10),
        BuyingCosts=pick(0, 5), SellingCosts=pick(0, 8), Maintenance=pick(0, 2),
        MonthlyHOA=pick(0, 400), PMIRate=pick(0, 1.5), RentersInsurance=pick(0, 600),
        OtherDeductions=pick(0, 30000))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--random', type=int, metavar='N',
                        help='print N random Federal cases as JSON lines instead')
    parser.add_argument('--seed', type=int, default=1)
    args = parser.parse_args()
    if args.random:
        rng = random.Random(args.seed)
        for _ in range(args.random):
            case = random_case(rng)
            r = run(**case)
            years = [{k: f'{y[k]:.6f}' for k in FEDERAL_YEAR_KEYS} for y in r['Years']]
            print(json.dumps(dict(inputs=case, years=years)))
        return
    for name, changes in CASES.items():
        r = run(**changes)
        rent = break_even_rent(**changes)
        print(f"{name}: payment {r['MonthlyPayment']:.4f}, advantage {r['Advantage']:.4f}, "
              f"break-even year {break_even_year(r['Years'])}, break-even rent "
              f"{'none' if rent is None else f'{rent:.12f}'}")
        for y in r['Years']:
            print(f"  {y['Year']:3d} " + ' '.join(f'{y[k]:.4f}' for k in YEAR_KEYS))


if __name__ == '__main__':
    main()
