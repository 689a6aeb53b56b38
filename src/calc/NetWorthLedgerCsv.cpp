#include "NetWorthLedgerCsv.h"

#include "PlainDecimal.h"

namespace hw {

namespace {

struct MonthColumn {
    const char* name;
    double NetWorthMonth::*member;
};

constexpr MonthColumn monthColumns[] = {
    {"Rent", &NetWorthMonth::Rent},
    {"MortgagePayment", &NetWorthMonth::MortgagePayment},
    {"Interest", &NetWorthMonth::Interest},
    {"Principal", &NetWorthMonth::Principal},
    {"PMI", &NetWorthMonth::PMI},
    {"PropertyTax", &NetWorthMonth::PropertyTax},
    {"Maintenance", &NetWorthMonth::Maintenance},
    {"HomeownersInsurance", &NetWorthMonth::HomeownersInsurance},
    {"RentersInsurance", &NetWorthMonth::RentersInsurance},
    {"HOAFees", &NetWorthMonth::HOAFees},
    {"TaxSaving", &NetWorthMonth::TaxSaving},
    {"OwnerOutlay", &NetWorthMonth::OwnerOutlay},
    {"RenterOutlay", &NetWorthMonth::RenterOutlay},
    {"PaidIntoOwnerPortfolio", &NetWorthMonth::PaidIntoOwnerPortfolio},
    {"PaidIntoRenterPortfolio", &NetWorthMonth::PaidIntoRenterPortfolio},
    {"Balance", &NetWorthMonth::Balance},
    {"OwnerPortfolio", &NetWorthMonth::OwnerPortfolio},
    {"RenterPortfolio", &NetWorthMonth::RenterPortfolio},
};

// The Federal model's returns, filled in each year's twelfth month.
constexpr MonthColumn federalColumns[] = {
    {"RenterDeduction", &NetWorthMonth::RenterDeduction},
    {"OwnerDeduction", &NetWorthMonth::OwnerDeduction},
    {"RenterTaxableIncome", &NetWorthMonth::RenterTaxableIncome},
    {"OwnerTaxableIncome", &NetWorthMonth::OwnerTaxableIncome},
    {"RenterIncomeTax", &NetWorthMonth::RenterIncomeTax},
    {"OwnerIncomeTax", &NetWorthMonth::OwnerIncomeTax},
    {"RenterSALT", &NetWorthMonth::RenterSALT},
    {"OwnerSALT", &NetWorthMonth::OwnerSALT},
    {"DeductibleInterest", &NetWorthMonth::DeductibleInterest},
};

// Shown when the loan's rate, payment or term can change, so that a fixed loan's ledger keeps
// its columns.
constexpr MonthColumn loanMonthColumns[] = {
    {"InterestRate", &NetWorthMonth::InterestRate},
    {"LoanCosts", &NetWorthMonth::LoanCosts},
};

// Shown when one-off costs, rental income or renting out are on.
constexpr MonthColumn lifeMonthColumns[] = {
    {"OneOffCost", &NetWorthMonth::OneOffCost},
    {"RentalIncome", &NetWorthMonth::RentalIncome},
    {"ManagementFee", &NetWorthMonth::ManagementFee},
    {"OwnerRent", &NetWorthMonth::OwnerRent},
};

} // namespace

std::string netWorthLedgerCsv(const std::vector<NetWorthMonth>& months, bool loanColumns,
                              bool spentColumn, bool todaysMoney, bool lifeColumns) {
    const bool returns = months.size() >= 12 && months[11].TaxYear != 0;
    std::string out = "Year,Month,MonthNumber";
    for (const MonthColumn& c : monthColumns)
        (out += ',') += c.name;
    if (returns) {
        out += ",TaxYear";
        for (const MonthColumn& c : federalColumns)
            (out += ',') += c.name;
    }
    if (loanColumns) {
        for (const MonthColumn& c : loanMonthColumns)
            (out += ',') += c.name;
    }
    if (lifeColumns) {
        for (const MonthColumn& c : lifeMonthColumns)
            (out += ',') += c.name;
    }
    if (spentColumn)
        out += ",Spent";
    if (todaysMoney)
        out += ",Money";
    out += '\n';
    for (const NetWorthMonth& m : months) {
        out += std::to_string(m.Year);
        (out += ',') += std::to_string(m.Month);
        (out += ',') += std::to_string(m.MonthNumber);
        for (const MonthColumn& c : monthColumns) {
            out += ',';
            appendNumber(out, m.*c.member);
        }
        if (returns) {
            // Blank outside the twelfth month, where the year's returns are made.
            (out += ',') += m.TaxYear != 0 ? std::to_string(m.TaxYear) : std::string();
            for (const MonthColumn& c : federalColumns) {
                out += ',';
                if (m.TaxYear != 0)
                    appendNumber(out, m.*c.member);
            }
        }
        if (loanColumns) {
            for (const MonthColumn& c : loanMonthColumns) {
                out += ',';
                appendNumber(out, m.*c.member);
            }
        }
        if (lifeColumns) {
            for (const MonthColumn& c : lifeMonthColumns) {
                out += ',';
                appendNumber(out, m.*c.member);
            }
        }
        if (spentColumn) {
            out += ',';
            appendNumber(out, m.Spent);
        }
        if (todaysMoney)
            out += ",today's dollars";
        out += '\n';
    }
    return out;
}

} // namespace hw
