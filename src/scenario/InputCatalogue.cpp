/*
 * Holds one static table describing the inputs of a scenario, and the functions that look entries
 * up, name them in the user's language and move values between a Scenario and text or numbers. An
 * entry carries an access pair, Get and Set, so the functions below reach a member without knowing
 * which one it is; the type that Get returns decides how a value is read, written and parsed. Text
 * goes in through setInputFromText() and comes out through inputValueText(), both independent of
 * the locale. Parsing checks only the form of a text, so ranges are a separate step with
 * withinRange() or rangeProblem(). The table is built at the first call and is not changed
 * afterwards, which is why pointers to its entries and positions in it can be handed out.
 */
#include "InputCatalogue.h"

#include "InputProblemText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <vector>

namespace hw {

namespace {

// As a maximum this lets infinity itself pass withinRange(), because infinity <= infinity holds.
// rangeProblem() therefore asks for a finite value as well.
constexpr double Unbounded = std::numeric_limits<double>::infinity();
// What the window's real fields and whole-number fields can hold.
constexpr double RealLimit = 1.7e308;
// These two are the bounds of a signed 16-bit integer, kept as doubles because withinRange()
// compares doubles.
constexpr double WholeMinimum = -32768;
constexpr double WholeMaximum = 32767;

// The masks are only stored in the entries. Nothing here checks a value against them, so the
// limits of an input are its Minimum and Maximum, and a mask must leave enough places for them.
constexpr const char* MoneyMask = "$#,###,###.##";
constexpr const char* InsuranceMask = "$##,###.##";
constexpr const char* RateMask = "###.###";
constexpr const char* YearsMask = "iiiiii";

constexpr const char* IncomeMask = "$###,###,###.##";
constexpr const char* YearMask = "iiii";

// The position of a name in these arrays is the number the scenario stores: setInputFromText()
// writes the index it matched and inputString() reads the name back by that index. The order must
// therefore follow the values of the member's type. A new name also needs a higher ChoiceCount and
// Maximum in its entry, and a renamed one no longer matches texts written with the old name.
const char* const taxModelChoices[] = {"Simple", "Federal"};
const char* const afterMoveChoices[] = {"Sell", "RentOut"};
const char* const filingStatusChoices[] = {"Single", "MarriedJointly", "MarriedSeparately",
                                           "HeadOfHousehold"};

// The calendar year of today, kept within the years the tax tables accept. SOURCE_DATE_EPOCH,
// when set, stands for today, so that recorded outputs do not change with the year.
QString currentTaxYear() {
    // The clock gives the local date, and it is the fallback when the variable below is unset or
    // is not a whole number.
    QDateTime now = QDateTime::currentDateTime();
    bool ok = false;
    // An unset variable reads as an empty string, for which toLongLong() sets ok to false. The
    // number counts seconds and is turned into a date in UTC, so the year does not depend on the
    // time zone of the machine.
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok)
        now = QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
    // Clamping to the same two constants that bound the FirstTaxYear entry keeps the default
    // inside that entry's own range, whatever the clock says.
    const int year =
        std::clamp(now.date().year(), int(EarliestFirstTaxYear), int(LatestFirstTaxYear));
    // Returned as text because defaults pass through setInputFromText() like any other text.
    return QString::number(year);
}

// Sections of the settings file. The simulation settings share the second one with the net-worth
// assumptions, so a key must be unique across both groups.
const char* const Classic = "LastValues";
const char* const NetWorthSettings = "NetWorth";

// The path of member pointers is a template argument, so a mistyped member or one of the wrong
// struct fails to compile instead of reaching another value.
template <auto... Path> constexpr InputAccess member() {
    return inputMember<Path...>();
}

// The three helpers below fix the first step of the path. For example,
// classic<&RentBuyInputs::CurrentRent>() reaches Inputs.CurrentRent of a scenario, and
// assumption<>() and simulation<>() do the same for NetWorth and MonteCarlo.
template <auto Member> constexpr InputAccess classic() {
    return member<&Scenario::Inputs, Member>();
}
template <auto Member> constexpr InputAccess assumption() {
    return member<&Scenario::NetWorth, Member>();
}
template <auto Member> constexpr InputAccess simulation() {
    return member<&Scenario::MonteCarlo, Member>();
}

// The one-off costs travel as their text; a text that is not a list leaves them as they are
// (setInputFromText() refuses it first).
constexpr InputAccess oneOffCosts() {
    // Get builds the text anew from the list at each call, so what is read back is the formatted
    // list and not necessarily the characters that were typed.
    return {[](const Scenario& s) {
                return InputValue(
                    QString::fromStdString(formatOneOffCosts(s.NetWorth.OneOffCosts)));
            },
            [](Scenario& s, const InputValue& v) {
                // A value of another type is ignored, so writing a number to this input changes
                // nothing.
                if (const auto* text = std::get_if<QString>(&v)) {
                    // The text is parsed into a list of its own and moved over only when no
                    // problem was found. A list with one bad item thus never replaces part of the
                    // costs already held.
                    OneOffCostsText list = parseOneOffCosts(text->toStdString());
                    if (list.Problem.empty())
                        s.NetWorth.OneOffCosts = std::move(list.Costs);
                }
            }};
}

// The field of a classic input: its range is what the field can hold.
InputInfo field(const char* key, const char* settingsKey, const char* option, const char* caption,
                const char* captionWithUnit, const char* unit, InputKind kind, InputAccess access,
                const char* firstRun, const char* reset, const char* objectName, const char* mask) {
    // The kind decides both the limits and the decimals. Years gets -32768 to 32767 and -1
    // decimals; Money gets 2 decimals and the other kinds 3, both within plus or minus 1.7e308.
    const bool whole = kind == InputKind::Years;
    // Classic inputs keep two separate defaults: FirstRun for a first start and Reset for the
    // reset. The down payment, for instance, starts at 10 and resets to 20, so changing one does
    // not change the other.
    return {.Group = InputGroup::Classic,
            .Key = key,
            .SettingsSection = Classic,
            .SettingsKey = settingsKey,
            .Option = option,
            .Caption = caption,
            .CaptionWithUnit = captionWithUnit,
            .Unit = unit,
            .Kind = kind,
            .Access = access,
            .Minimum = whole ? WholeMinimum : -RealLimit,
            .Maximum = whole ? WholeMaximum : RealLimit,
            .FieldLimits = true,
            .Decimals = whole                      ? -1
                        : kind == InputKind::Money ? 2
                                                   : 3,
            .FirstRun = firstRun,
            .Reset = reset,
            .ObjectName = objectName,
            .Mask = mask};
}

// A net-worth assumption or a simulation setting: its own range, the same value at every start.
InputInfo setting(InputGroup group, const char* key, const char* caption, const char* unit,
                  const char* fieldUnit, const char* hint, const char* typical, InputKind kind,
                  InputAccess access, double minimum, bool minimumIncluded, double maximum,
                  const char* value, const char* mask, const char* helpNote = nullptr) {
    // The one value fills both FirstRun and Reset, and the key doubles as the settings key.
    // Renaming a key therefore also changes where its value is looked for in the settings file.
    return {.Group = group,
            .Key = key,
            .SettingsSection = NetWorthSettings,
            .SettingsKey = key,
            .Caption = caption,
            .Unit = unit,
            .FieldUnit = fieldUnit,
            .Hint = hint,
            .Typical = typical,
            .HelpNote = helpNote,
            .Kind = kind,
            .Access = access,
            .Minimum = minimum,
            .MinimumIncluded = minimumIncluded,
            .Maximum = maximum,
            .FirstRun = value,
            .Reset = value,
            .Mask = mask};
}

// Serves the assumptions in money or percent, telling them apart by the first character of the
// unit: "$ per month" gives Money and the money mask, "%" gives Percent and the rate mask. Any
// other unit would also become Percent, which is why inputs counted in years call setting() with
// their own kind. The unit must not be null, since its first character is read.
InputInfo assumptionSetting(const char* key, const char* caption, const char* unit,
                            const char* fieldUnit, const char* hint, const char* typical,
                            InputAccess access, double minimum, bool minimumIncluded,
                            double maximum, const char* value) {
    const bool money = unit[0] == '$';
    InputInfo info = setting(InputGroup::NetWorth, key, caption, unit, fieldUnit, hint, typical,
                             money ? InputKind::Money : InputKind::Percent, access, minimum,
                             minimumIncluded, maximum, value, money ? MoneyMask : RateMask);
    return info;
}

// The translation tools file texts of free functions under the namespace, and read CAPTION
// as QT_TR_NOOP (see the translations target), so the texts are looked up there too.
#define CAPTION(text) QT_TRANSLATE_NOOP("hw", text)

// Entries are addressed by pointer and by position (findInput(), indexOf()), so code must refer to
// the elements of this vector and not to copies. Order matters too: it is the order in which
// inputCatalogue() shows them, and the loops below pick entries by counting back from the end.
const std::vector<InputInfo>& table() {
    // Built on the first call, which C++ makes safe across threads, so no other static object has
    // to be initialised before it. The captions stay untranslated here, because QT_TRANSLATE_NOOP
    // only marks them; translated() looks them up when they are asked for.
    static const std::vector<InputInfo> entries = [] {
        std::vector<InputInfo> t;
        // The classic inputs, in the window's tab order.
        t.push_back(field("CurrentRent", "CurrentRent", "current-rent", CAPTION("Current Rent"),
                          nullptr, "$", InputKind::Money, classic<&RentBuyInputs::CurrentRent>(),
                          "750", "750", "edtCurrentRent", MoneyMask));
        // This changes the entry pushed just above, so the two statements must stay together. The
        // short caption is shown without removing access keys, so it must not contain one.
        t.back().ShortCaption = CAPTION("Rent");
        t.push_back(field("AnnualRentIncrease", "AnnualRentIncrease", "annual-rent-increase",
                          CAPTION("Annual Rent Increase"), CAPTION("Annual Rent Increase (%)"), "%",
                          InputKind::Percent, classic<&RentBuyInputs::AnnualRentIncrease>(), "2",
                          "2", "edtAnnualRentIncreasePercent", RateMask));
        t.back().ShortCaption = CAPTION("Rent increase");
        t.push_back(field("PurchasePrice", "PurchasePrice", "purchase-price",
                          CAPTION("Purchase Price of Home"), nullptr, "$", InputKind::Money,
                          classic<&RentBuyInputs::PurchasePrice>(), "150000", "150000",
                          "edtPurchasePrice", MoneyMask));
        t.back().ShortCaption = CAPTION("Purchase price");
        // No short caption is set for this entry, so inputShortCaption() falls back to the full
        // caption, "Down Payment Percentage".
        t.push_back(field("DownPaymentPercentage", "DownPaymentPercentage",
                          "down-payment-percentage", CAPTION("Down Payment Percentage"),
                          CAPTION("Down Payment Percentage (%)"), "%", InputKind::Percent,
                          classic<&RentBuyInputs::DownPaymentPercentage>(), "10", "20",
                          "edtDownpaymentPercent", RateMask));
        t.push_back(field("TermInYears", "TermInYears", "term-in-years",
                          CAPTION("Term of Mortgage Loan in Years"), nullptr, "years",
                          InputKind::Years, classic<&RentBuyInputs::TermInYears>(), "30", "30",
                          "edtTermYears", YearsMask));
        t.push_back(field(
            "InterestRate", "InterestRate", "interest-rate", CAPTION("Interest Rate on Mortgage"),
            CAPTION("Interest Rate on Mortgage (%)"), "%", InputKind::Percent,
            classic<&RentBuyInputs::InterestRate>(), "7.5", "7", "edtInterestRate", RateMask));
        t.back().ShortCaption = CAPTION("Interest rate");
        t.push_back(field("YearsUntilSell", "YearsUntilSell", "years-until-sell",
                          CAPTION("Years You Will Own Before Selling"), nullptr, "years",
                          InputKind::Years, classic<&RentBuyInputs::YearsUntilSell>(), "10", "8",
                          "edtYearsUntilSell", YearsMask));
        t.back().ShortCaption = CAPTION("Years until sale");
        t.push_back(field("HomeAppreciationPercentage", "HomeAppreciationPercentage",
                          "home-appreciation-percentage", CAPTION("Annual Home Appreciation Rate"),
                          CAPTION("Annual Home Appreciation Rate (%)"), "%", InputKind::Percent,
                          classic<&RentBuyInputs::HomeAppreciationPercentage>(), "2", "1",
                          "edtAppreciationRate", RateMask));
        t.back().ShortCaption = CAPTION("Home appreciation");
        t.push_back(field("PropertyTaxRate", "PropertyTaxRate", "property-tax-rate",
                          CAPTION("Annual Property Tax Rate"),
                          CAPTION("Annual Property Tax Rate (%)"), "%", InputKind::Percent,
                          classic<&RentBuyInputs::PropertyTaxRate>(), "1", "1",
                          "edtPropertyTaxRate", RateMask));
        t.back().ShortCaption = CAPTION("Property tax");
        // The settings file has always spelled this key with a lower-case "i".
        t.push_back(field("AnnualHomeownersInsurance", "AnnualHomeownersinsurance",
                          "annual-homeowners-insurance", CAPTION("Annual Homeowners Insurance"),
                          nullptr, "$", InputKind::Money,
                          classic<&RentBuyInputs::AnnualHomeownersInsurance>(), "1200", "1500",
                          "edtAnnualHomeownersInsurance", InsuranceMask));
        // The rate is the text of an editable box, which the comparison converts itself.
        InputInfo taxRate =
            field("IncomeTaxRate", "IncomeTaxRate", "income-tax-rate", CAPTION("Federal Tax Rate"),
                  nullptr, "%", InputKind::Percent, member<&Scenario::IncomeTaxRateText>(), "25",
                  "25", "cbTaxRate", nullptr);
        // field() gave this percentage 3 decimals. They are replaced by the -1 that whole-number
        // inputs get, because the value is text, which inputValueText() returns exactly as it
        // stands.
        taxRate.Decimals = -1;
        taxRate.CaptionWithUnit = CAPTION("Federal Tax Rate (%)");
        // inputLabel() prefers FieldLabel to CaptionWithUnit. The label beside the box thus reads
        // "Federal Tax Rate", while inputCaptionWithUnit() still gives "Federal Tax Rate (%)".
        taxRate.FieldLabel = CAPTION("Federal Tax Rate");
        t.push_back(taxRate);

        // The minimum of -100 is excluded, the only entry where it is: -99.9 is accepted, while
        // -100, the loss of the whole balance in a year, is refused.
        t.push_back(assumptionSetting(
            "InvestmentReturn", CAPTION("&Investment return"), "%", CAPTION("% a year"),
            CAPTION("Yearly return on invested money"),
            CAPTION("Typically 4 to 7 for a mix of stocks and bonds, less for savings accounts."),
            assumption<&NetWorthAssumptions::InvestmentReturn>(), -100, false, 100, "5"));
        t.back().ShortCaption = CAPTION("Investment return");
        t.push_back(assumptionSetting(
            "BuyingCosts", CAPTION("&Buying costs"), "%", CAPTION("% of the price"),
            CAPTION("Closing costs at purchase, as a percentage of the price"),
            CAPTION("Typically 2 to 5."), assumption<&NetWorthAssumptions::BuyingCosts>(), 0, true,
            100, "3"));
        t.push_back(assumptionSetting(
            "SellingCosts", CAPTION("&Selling costs"), "%", CAPTION("% of the sale price"),
            CAPTION("Costs of selling, as a percentage of the sale price"),
            CAPTION("Typically 5 to 8, most of it the agent's commission."),
            assumption<&NetWorthAssumptions::SellingCosts>(), 0, true, 100, "6"));
        t.back().ShortCaption = CAPTION("Selling costs");
        t.push_back(assumptionSetting(
            "Maintenance", CAPTION("&Maintenance"), "%", CAPTION("% of the value a year"),
            CAPTION("Upkeep per year, as a percentage of the home's value"),
            CAPTION("Typically 1 to 2, more for an older home."),
            assumption<&NetWorthAssumptions::Maintenance>(), 0, true, 100, "1"));
        t.back().ShortCaption = CAPTION("Maintenance");
        // The unit starts with "$", so this becomes a Money input. Its maximum is unbounded, but
        // rangeProblem() still refuses infinity.
        t.push_back(assumptionSetting(
            "MonthlyHOA", CAPTION("&HOA fees"), "$ per month", CAPTION("a month"),
            CAPTION("Homeowners association fees per month"),
            CAPTION("0 for most houses, often $200 to $400 for a condominium."),
            assumption<&NetWorthAssumptions::MonthlyHOA>(), 0, true, Unbounded, "0"));
        t.push_back(assumptionSetting(
            "PMIRate", CAPTION("Mortgage insurance (&PMI)"), "%", CAPTION("% of the loan a year"),
            CAPTION("Mortgage insurance per year, as a percentage of the amount borrowed"),
            CAPTION("Typically 0.3 to 1.5; paid while the loan is above 80 % of the price."),
            assumption<&NetWorthAssumptions::PMIRate>(), 0, true, 100, "0.5"));
        t.push_back(assumptionSetting(
            "RentersInsurance", CAPTION("&Renter's insurance"), "$ per year", CAPTION("a year"),
            CAPTION("Renter's insurance per year"), CAPTION("Typically $150 to $300."),
            assumption<&NetWorthAssumptions::RentersInsurance>(), 0, true, Unbounded, "0"));
        t.push_back(assumptionSetting(
            "CapitalGainsTaxRate", CAPTION("Capital &gains tax"), "%", CAPTION("% of the gain"),
            CAPTION("Tax on gains when the home or the investments are sold"),
            CAPTION("Typically 15; 0 or 20 at low or high incomes."),
            assumption<&NetWorthAssumptions::CapitalGainsTaxRate>(), 0, true, 100, "15"));
        t.push_back(assumptionSetting(
            "HomeSaleExclusion", CAPTION("Home sale e&xclusion"), "$", CAPTION("of the gain"),
            CAPTION("Gain on the sale of the home that is free of tax"),
            CAPTION("$250,000 for a single owner, $500,000 for a married couple."),
            assumption<&NetWorthAssumptions::HomeSaleExclusion>(), 0, true, Unbounded, "250000"));
        t.push_back(assumptionSetting(
            "StandardDeduction", CAPTION("S&tandard deduction"), "$ per year", CAPTION("a year"),
            CAPTION("Deduction taken when not itemizing"),
            CAPTION("About $15,000 for a single filer, $30,000 for a married couple."),
            assumption<&NetWorthAssumptions::StandardDeduction>(), 0, true, Unbounded, "15000"));
        t.push_back(assumptionSetting(
            "OtherDeductions", CAPTION("&Other deductions"), "$ per year", CAPTION("a year"),
            CAPTION("Other itemized deductions per year, such as state tax and gifts"),
            CAPTION("0 unless you itemize; state and local taxes or gifts to charity, for "
                    "example."),
            assumption<&NetWorthAssumptions::OtherDeductions>(), 0, true, Unbounded, "0"));

        // The household's own federal return. The window's other access keys leave few letters:
        // the Federal model's inputs take those of the Simple model's, whose labels give them up
        // while they are unused. Files, settings and command lines from before it
        // existed read as the one-rate rule; Defaults and a first start choose the returns.
        InputInfo taxModel = setting(
            InputGroup::NetWorth, "TaxModel", CAPTION("Taxes wor&ked out"), "", nullptr,
            CAPTION("How income tax and the tax on gains are worked out: Simple, the Federal Tax "
                    "Rate box times the home's deductions above the standard deduction and one "
                    "rate on gains; Federal, each household's own federal return by year and "
                    "filing status"),
            CAPTION("Federal for a household in the United States."), InputKind::Choice,
            assumption<&NetWorthAssumptions::TaxModel>(), 0, true, 1, "Federal", nullptr,
            "how taxes are worked out");
        // missingText() takes this before the reset text. A scenario filled by setMissingValues()
        // thus gets Simple, position 0, while setResetValues() and setFirstRunValues() give
        // Federal, position 1.
        taxModel.Missing = "Simple";
        taxModel.Choices = taxModelChoices;
        // Must equal the length of the array, and the maximum of 1 passed above must stay one
        // less: setInputFromText() and inputString() use the count as their bound when they index
        // the names.
        taxModel.ChoiceCount = 2;
        t.push_back(taxModel);
        InputInfo filingStatus = setting(
            InputGroup::NetWorth, "FilingStatus", CAPTION("Filin&g status"), "", nullptr,
            CAPTION("The household's filing status: Single, MarriedJointly, MarriedSeparately "
                    "or HeadOfHousehold"),
            CAPTION("MarriedJointly for most married couples."), InputKind::Choice,
            assumption<&NetWorthAssumptions::FilingStatus>(), 0, true, 3, "MarriedJointly", nullptr,
            "the federal return's");
        filingStatus.Choices = filingStatusChoices;
        // Four names go with the maximum of 3 above, the last valid position.
        filingStatus.ChoiceCount = 4;
        t.push_back(filingStatus);
        InputInfo income = assumptionSetting(
            "HouseholdIncome", CAPTION("&Total household income"), "$ per year",
            CAPTION("in year 1"),
            CAPTION("The household's income in year 1 other than investment income, before "
                    "deductions"),
            CAPTION("Wages and salaries of everyone on the return; $80,000 to $150,000 for many "
                    "couples."),
            assumption<&NetWorthAssumptions::HouseholdIncome>(), 0, true, 100000000, "120000");
        // assumptionSetting() chose the common money mask, which has seven digits before the
        // point. The maximum of 100,000,000 needs nine, so the wider mask takes its place.
        income.Mask = IncomeMask;
        t.push_back(income);
        // Growth may be negative, for an income that shrinks: both -50 and 50 are still accepted.
        t.push_back(assumptionSetting(
            "IncomeGrowth", CAPTION("Income growth e&xpected"), "%", CAPTION("% a year"),
            CAPTION("Yearly growth of the household's income"),
            CAPTION("Typically 2 to 4, about inflation plus a little."),
            assumption<&NetWorthAssumptions::IncomeGrowth>(), -50, true, 50, "3"));
        t.push_back(assumptionSetting(
            "StateIncomeTaxRate", CAPTION("State le&vy on income"), "%", CAPTION("% of the income"),
            CAPTION("State and local income tax, as a percentage of the household's income"),
            CAPTION("0 in states without one, typically 3 to 9 elsewhere."),
            assumption<&NetWorthAssumptions::StateIncomeTaxRate>(), 0, true, 20, "5"));
        // The bounds are the same constants that currentTaxYear() clamps to. The unit is empty
        // because the number is a calendar year, although its kind is the one used for counts of
        // years.
        InputInfo firstYear = setting(
            InputGroup::NetWorth, "FirstTaxYear", CAPTION("Tax year of year &1"), "", nullptr,
            CAPTION("The calendar year of year 1, which decides the tax table each year uses"),
            CAPTION("This year, or next year for a purchase late in the year."), InputKind::Years,
            assumption<&NetWorthAssumptions::FirstTaxYear>(), EarliestFirstTaxYear, true,
            LatestFirstTaxYear, "2025", YearMask, "calendar year");
        // Once this is set, firstRunText() and resetText() call it and pass over the "2025" above.
        // missingText() ends up there as well, since this entry has no Missing text.
        firstYear.DefaultNow = currentTaxYear;
        t.push_back(firstYear);
        t.push_back(assumptionSetting(
            "TaxIndexation", CAPTION("Yearly ad&justment of brackets"), "%", CAPTION("% a year"),
            CAPTION("Yearly rise of the brackets and deductions after the last published table"),
            CAPTION("Typically 2 to 3, with inflation."),
            assumption<&NetWorthAssumptions::TaxIndexation>(), 0, true, 20, "2.5"));

        // What investing keeps, and the prices today's money is reckoned in; each at its
        // default leaves every figure as it was, so files without them read as before.
        t.push_back(assumptionSetting(
            "FundFee", CAPTION("Fund fee"), "%", CAPTION("% a year"),
            CAPTION("Yearly fee on both households' invested money, as a percentage of the "
                    "balance, netted from each month's growth"),
            CAPTION("0.03 to 0.2 for an index fund, 0.5 to 1.5 for a managed fund or an "
                    "adviser."),
            assumption<&NetWorthAssumptions::FundFee>(), 0, true, 100, "0"));
        // FlipOff is plain text in one of two forms. A bare number, as here, equals the entry's
        // own default; the other form names another input by its key, as in "RateFixedYears=0".
        // The compiler checks neither, so renaming a key or changing a default means changing
        // these texts too.
        t.back().FlipOff = "0";
        t.push_back(assumptionSetting(
            "SavingDiscipline", CAPTION("Saving discipline"), "%", CAPTION("% invested"),
            CAPTION("Share of each month's difference that the household paying less invests; "
                    "the rest is spent"),
            CAPTION("100 if every dollar saved is invested; many households invest far less."),
            assumption<&NetWorthAssumptions::SavingDiscipline>(), 0, true, 100, "100"));
        // Here the neutral value is 100, not 0: at 100 the whole monthly difference is invested.
        t.back().FlipOff = "100";
        t.push_back(assumptionSetting(
            "Inflation", CAPTION("Inflation"), "%", CAPTION("% a year"),
            CAPTION("Yearly rise of prices, by which figures are shown in today's money"),
            CAPTION("Typically 2 to 3; 0 shows every figure as it will be paid."),
            assumption<&NetWorthAssumptions::Inflation>(), -50, true, 100, "0"));
        // Marks the last three entries pushed: FundFee, SavingDiscipline and Inflation. The count
        // has to change with the number of entries above it, or the section takes in a neighbour
        // or misses one of its own.
        for (auto it = t.end() - 3; it != t.end(); ++it) {
            it->Optional = true;
            it->Section = CAPTION("Investing and prices");
        }

        // The loan over time: each at its default leaves the fixed loan of the classic inputs.
        t.push_back(setting(InputGroup::NetWorth, "RateFixedYears", CAPTION("Rate fixed for"),
                            "years", CAPTION("years"),
                            CAPTION("Years the interest rate stays as it is; after them it moves "
                                    "to the index plus the margin once a year, within its caps"),
                            CAPTION("0 keeps the rate fixed for the whole term; 5, 7 or 10 for an "
                                    "adjustable-rate loan."),
                            InputKind::Years, assumption<&NetWorthAssumptions::RateFixedYears>(), 0,
                            true, 100, "0", YearsMask));
        // The plain unit "years" cannot tell that 0 has a meaning of its own, so the range gets a
        // wording that does.
        t.back().RangeUnit = CAPTION("years, 0 for a rate fixed for the term");
        t.push_back(assumptionSetting(
            "RateIndex", CAPTION("Rate index"), "%", CAPTION("% a year"),
            CAPTION("The index an adjustable rate follows after its fixed years"),
            CAPTION("A market rate such as a one-year Treasury or SOFR rate, typically 2 to 5; "
                    "taken as constant, except in the simulation, where it wanders."),
            assumption<&NetWorthAssumptions::RateIndex>(), 0, true, 100, "4"));
        // The index has a default of 4 but matters only for an adjustable rate, so this refers to
        // the input that makes the rate adjustable. The margin and the two caps below do the same.
        t.back().FlipOff = "RateFixedYears=0";
        t.push_back(assumptionSetting(
            "RateMargin", CAPTION("Rate margin"), "%", CAPTION("points"),
            CAPTION("Added to the index at each reset of an adjustable rate"),
            CAPTION("Typically 2 to 3."), assumption<&NetWorthAssumptions::RateMargin>(), 0, true,
            100, "2.75"));
        t.back().FlipOff = "RateFixedYears=0";
        t.push_back(assumptionSetting(
            "RateCapPeriodic", CAPTION("Cap per reset"), "%", CAPTION("points"),
            CAPTION("The most one yearly reset moves an adjustable rate, up or down"),
            CAPTION("Typically 1 or 2."), assumption<&NetWorthAssumptions::RateCapPeriodic>(), 0,
            true, 100, "2"));
        t.back().FlipOff = "RateFixedYears=0";
        t.push_back(assumptionSetting(
            "RateCapLifetime", CAPTION("Lifetime cap"), "%", CAPTION("points"),
            CAPTION("The most an adjustable rate moves from its first value, up or down"),
            CAPTION("Typically 5."), assumption<&NetWorthAssumptions::RateCapLifetime>(), 0, true,
            100, "5"));
        t.back().FlipOff = "RateFixedYears=0";
        // Zero means no refinance, which is why the minimum is 0 although years are counted from
        // 1.
        t.push_back(setting(InputGroup::NetWorth, "RefinanceYear", CAPTION("Refinance in year"),
                            "year", CAPTION("0: never"),
                            CAPTION("The year at whose start the balance is refinanced to a new "
                                    "rate and term, with a new payment from then on"),
                            CAPTION("0 for no refinance; a refinance pays when its saving "
                                    "outweighs its costs."),
                            InputKind::Years, assumption<&NetWorthAssumptions::RefinanceYear>(), 0,
                            true, 1000, "0", YearsMask));
        t.back().RangeUnit = CAPTION("the year, 0 for none");
        t.push_back(assumptionSetting(
            "RefinanceRate", CAPTION("Refinance rate"), "%", CAPTION("% a year"),
            CAPTION("The rate of the new loan of a refinance"),
            CAPTION("Today's rates, say 5 to 7."),
            assumption<&NetWorthAssumptions::RefinanceRate>(), 0, true, 100, "6"));
        t.back().FlipOff = "RefinanceYear=0";
        // The minimum is 1, as a new loan needs a term of at least a year. Zero is not needed to
        // turn the refinance off, because RefinanceYear does that.
        t.push_back(setting(
            InputGroup::NetWorth, "RefinanceTermYears", CAPTION("Refinance term"), "years",
            CAPTION("years"), CAPTION("The term of the new loan of a refinance"),
            CAPTION("Typically 15 or 30."), InputKind::Years,
            assumption<&NetWorthAssumptions::RefinanceTermYears>(), 1, true, 100, "30", YearsMask));
        t.push_back(assumptionSetting(
            "RefinanceCosts", CAPTION("Refinance costs"), "$", CAPTION("in cash"),
            CAPTION("Points and fees of a refinance, paid from the owner's cash in its first "
                    "month"),
            CAPTION("Typically 2 to 5 % of the balance."),
            assumption<&NetWorthAssumptions::RefinanceCosts>(), 0, true, Unbounded, "0"));
        // The costs count only when there is a refinance, so this refers to RefinanceYear and not
        // to the amount itself.
        t.back().FlipOff = "RefinanceYear=0";
        t.push_back(assumptionSetting(
            "DiscountPoints", CAPTION("Discount points"), "%", CAPTION("% of the loan"),
            CAPTION("Points bought at purchase: each costs 1 % of the amount borrowed, paid in "
                    "cash, and lowers the interest rate by 0.25 percentage points"),
            CAPTION("0 to 3; they pay when the loan is kept long enough."),
            assumption<&NetWorthAssumptions::DiscountPoints>(), 0, true, 20, "0"));
        t.back().FlipOff = "0";
        t.push_back(assumptionSetting(
            "ExtraMonthlyPayment", CAPTION("Extra each month"), "$ per month", CAPTION("a month"),
            CAPTION("Paid towards the loan's balance every month besides the payment"),
            CAPTION("0 unless you pay ahead; it ends the loan early."),
            assumption<&NetWorthAssumptions::ExtraMonthlyPayment>(), 0, true, Unbounded, "0"));
        t.back().FlipOff = "0";
        t.push_back(assumptionSetting(
            "ExtraYearlyPayment", CAPTION("Extra each year"), "$ per year", CAPTION("a year"),
            CAPTION("Paid towards the loan's balance in the twelfth month of every year"),
            CAPTION("0 unless you pay ahead once a year, from a bonus say."),
            assumption<&NetWorthAssumptions::ExtraYearlyPayment>(), 0, true, Unbounded, "0"));
        t.back().FlipOff = "0";
        // Covers the twelve entries from RateFixedYears to ExtraYearlyPayment. An entry added to
        // this group must raise the 12, or RateFixedYears drops out of the section and stays
        // unmarked as optional.
        for (auto it = t.end() - 12; it != t.end(); ++it) {
            it->Optional = true;
            it->Section = CAPTION("Loan over time");
        }

        // An uncertain move: with no most likely year, only the years until the sale count.
        t.push_back(setting(InputGroup::NetWorth, "MoveYearMostLikely",
                            CAPTION("Most likely move in year"), "year", CAPTION("0: not used"),
                            CAPTION("The year at whose end you most likely sell, when you do not "
                                    "know it for sure; the answer is then averaged over the years "
                                    "you might move in"),
                            CAPTION("0 to use only the years until the sale; otherwise your best "
                                    "guess, say 7."),
                            InputKind::Years,
                            assumption<&NetWorthAssumptions::MoveYearMostLikely>(), 0, true,
                            MaxNetWorthYears, "0", YearsMask));
        // Zero stands for the most likely year here and for the latest year below, so a single
        // certain year can be given by filling in the most likely one alone: with 7, 0 and 0 the
        // move is in year 7.
        t.push_back(setting(InputGroup::NetWorth, "MoveYearEarliest",
                            CAPTION("Move at the earliest"), "year", CAPTION("0: that year"),
                            CAPTION("The first year at whose end you might sell; 0 for the most "
                                    "likely year"),
                            CAPTION("A few years before the most likely one."), InputKind::Years,
                            assumption<&NetWorthAssumptions::MoveYearEarliest>(), 0, true,
                            MaxNetWorthYears, "0", YearsMask));
        t.push_back(setting(InputGroup::NetWorth, "MoveYearLatest", CAPTION("Move at the latest"),
                            "year", CAPTION("0: that year"),
                            CAPTION("The last year at whose end you might sell; 0 for the most "
                                    "likely year"),
                            CAPTION("Several years after the most likely one."), InputKind::Years,
                            assumption<&NetWorthAssumptions::MoveYearLatest>(), 0, true,
                            MaxNetWorthYears, "0", YearsMask));
        // The three move years also share the wording of their range, because 0 has a special
        // meaning in each of them.
        for (auto it = t.end() - 3; it != t.end(); ++it) {
            it->Optional = true;
            it->Section = CAPTION("Uncertain move");
            it->RangeUnit = CAPTION("the year, 0 for none");
        }

        // The home's own costs and income: none of them at their defaults.
        InputInfo oneOff = setting(
            InputGroup::NetWorth, "OneOffCosts", CAPTION("One-off costs"), "", nullptr,
            CAPTION("Dated one-off costs of owning, each paid in the twelfth month of its year, "
                    "with the share of its cost that raises the home's value, written "
                    "year:amount:percent and separated by ';'"),
            CAPTION("12:15000:0 for a new roof in year 12; 3:40000:50 for a renovation in year 3 "
                    "that adds half its cost to the value."),
            InputKind::List, oneOffCosts(), 0, true, 0, "", nullptr, "year:amount:percent;...");
        // The range of 0 to 0 is never in the way: inputNumber() returns 0 for a text input, and 0
        // lies within it. The text itself is checked by listProblem() instead.
        t.push_back(oneOff);
        t.push_back(assumptionSetting(
            "RentalIncome", CAPTION("Rent from part of the home"), "$ per month",
            CAPTION("a month in year 1"),
            CAPTION("Rent from a room, a flat or a basement let to a tenant, before vacancy; it "
                    "lowers the owner's monthly cost and is taxed as income"),
            CAPTION("0 unless you let part of the home; compare rooms nearby."),
            assumption<&NetWorthAssumptions::RentalIncome>(), 0, true, Unbounded, "0"));
        t.back().FlipOff = "0";
        t.push_back(assumptionSetting(
            "RentalIncomeGrowth", CAPTION("Rent collected grows"), "%", CAPTION("% a year"),
            CAPTION("Yearly growth of the rents the owner collects, from part of the home and "
                    "from renting it out"),
            CAPTION("Typically 2 to 4, like rents nearby."),
            assumption<&NetWorthAssumptions::RentalIncomeGrowth>(), -50, true, 50, "3"));
        // The share of the year is lost from the rent of the let part, so this input depends on
        // RentalIncome. The vacancy after the move is a separate input, RentOutVacancy.
        t.push_back(assumptionSetting(
            "Vacancy", CAPTION("Vacancy"), "%", CAPTION("% of the year"),
            CAPTION("The share of the year the let part stands empty and earns nothing"),
            CAPTION("Typically 5 to 10."), assumption<&NetWorthAssumptions::Vacancy>(), 0, true,
            100, "5"));
        t.back().FlipOff = "RentalIncome=0";
        // No Missing text is set, so a source without this key reads as the reset value, "Sell".
        InputInfo afterMove = setting(
            InputGroup::NetWorth, "AfterMove", CAPTION("At the move"), "", nullptr,
            CAPTION("What the owner does with the home at the move, after the years until the "
                    "sale: Sell it, or RentOut, keeping it and letting it for the years rented "
                    "out, the net worths counted as if it were sold at their end"),
            CAPTION("Sell, unless you would keep the home as a rental."), InputKind::Choice,
            assumption<&NetWorthAssumptions::AfterMove>(), 0, true, 1, "Sell", nullptr,
            "what happens to the home at the move");
        afterMove.Choices = afterMoveChoices;
        afterMove.ChoiceCount = 2;
        t.push_back(afterMove);
        // At least one year is required. Keeping the home at all is decided by AfterMove, so no
        // value here has to mean "not rented out".
        t.push_back(setting(InputGroup::NetWorth, "RentOutYears", CAPTION("Rented out for"),
                            "years", CAPTION("years"),
                            CAPTION("Years the home is let after the move; the net worths are "
                                    "counted at their end, as if it were sold then"),
                            CAPTION("Typically 5 to 15."), InputKind::Years,
                            assumption<&NetWorthAssumptions::RentOutYears>(), 1, true,
                            MaxNetWorthYears, "10", YearsMask));
        t.push_back(assumptionSetting(
            "RentOutRent", CAPTION("Rent of the whole home"), "$ per month",
            CAPTION("a month in year 1"),
            CAPTION("What the whole home would rent for in year 1, a month; it grows as the rent "
                    "collected grows"),
            CAPTION("About the rent of a home like it today."),
            assumption<&NetWorthAssumptions::RentOutRent>(), 0, true, Unbounded, "0"));
        // The 0 is the position of "Sell" in afterMoveChoices, not a number the user types.
        // Changing the order of that array would turn the meaning of this and the three similar
        // texts below around.
        t.back().FlipOff = "AfterMove=0";
        t.push_back(assumptionSetting(
            "RentOutVacancy", CAPTION("Vacancy when let"), "%", CAPTION("% of the time"),
            CAPTION("The share of the time the let home stands empty between tenants"),
            CAPTION("Typically 5 to 10."), assumption<&NetWorthAssumptions::RentOutVacancy>(), 0,
            true, 100, "5"));
        t.back().FlipOff = "AfterMove=0";
        t.push_back(assumptionSetting(
            "RentOutManagementFee", CAPTION("Management fee"), "%", CAPTION("% of the rent"),
            CAPTION("What a manager takes of the rent collected"),
            CAPTION("Typically 8 to 12; 0 if you manage it yourself."),
            assumption<&NetWorthAssumptions::RentOutManagementFee>(), 0, true, 100, "8"));
        t.back().FlipOff = "AfterMove=0";
        t.push_back(assumptionSetting(
            "RentOutUpkeep", CAPTION("Upkeep when let"), "%", CAPTION("% of the value a year"),
            CAPTION("Upkeep per year while the home is let, as a percentage of its value, in "
                    "place of Maintenance"),
            CAPTION("Typically 1 to 2; tenants wear a home more."),
            assumption<&NetWorthAssumptions::RentOutUpkeep>(), 0, true, 100, "1"));
        t.back().FlipOff = "AfterMove=0";
        // Covers the last ten entries, OneOffCosts to RentOutUpkeep, and splits them by offset.
        // Offsets 0 to 3, OneOffCosts to Vacancy, go to the first section; offsets 4 to 9, from
        // AfterMove on, go to the second. Adding an entry means adjusting the 10 in both places,
        // and the 4 as well if it belongs to the first part.
        for (auto it = t.end() - 10; it != t.end(); ++it) {
            it->Optional = true;
            it->Section = it - (t.end() - 10) < 4 ? CAPTION("One-off costs and rent")
                                                  : CAPTION("After the move");
        }
        // The simulation settings state their typical values and accepted range inside the hint
        // and leave Typical null, so inputTypical() is empty for them. A change to the bounds here
        // must be made in the hint's text as well.
        t.push_back(setting(
            InputGroup::Simulation, "AppreciationVolatility", CAPTION("&Appreciation volatility"),
            "points", CAPTION("points a year"),
            CAPTION("How far a year's home appreciation strays from its average: its standard "
                    "deviation, in percentage points. Typically 3 to 8 for a single home. "
                    "Accepted: 0 to 100."),
            nullptr, InputKind::Number, simulation<&MonteCarloSettings::AppreciationVolatility>(),
            0, true, 100, "5", "###.###", "points of yearly appreciation"));
        t.push_back(setting(
            InputGroup::Simulation, "ReturnVolatility", CAPTION("&Return volatility"), "points",
            CAPTION("points a year"),
            CAPTION("How far a year's investment return strays from its average: its standard "
                    "deviation, in percentage points. About 15 to 20 for stocks, 5 for bonds. "
                    "Accepted: 0 to 100."),
            nullptr, InputKind::Number, simulation<&MonteCarloSettings::ReturnVolatility>(), 0,
            true, 100, "15", "###.###", "points of yearly return"));
        t.push_back(setting(
            InputGroup::Simulation, "Correlation", CAPTION("&Correlation"), "",
            CAPTION("of appreciation and return"),
            CAPTION("How far home prices and investments move together: 1 in step, 0 unrelated, "
                    "-1 opposite. Typically 0 to 0.5. Accepted: -1 to 1."),
            nullptr, InputKind::Number, simulation<&MonteCarloSettings::Correlation>(), -1, true, 1,
            "0.3", "##.###", "of appreciation and return"));
        // The hint spells out the bounds as words, so a change of MinimumPaths or MaximumPaths
        // does not reach it and must be repeated there.
        t.push_back(setting(
            InputGroup::Simulation, "Paths", CAPTION("&Paths"), "", CAPTION("simulated futures"),
            CAPTION("How many futures are simulated. More give steadier chances and take longer; "
                    "10,000 take a moment. Accepted: 100 to 1,000,000."),
            nullptr, InputKind::Count, simulation<&MonteCarloSettings::Paths>(), MinimumPaths, true,
            MaximumPaths, "10000", "i,iii,iii", "paths simulated"));
        t.push_back(setting(
            InputGroup::Simulation, "Seed", CAPTION("S&eed"), "", CAPTION("of the random draws"),
            CAPTION("Where the random draws start: the same seed gives the same answer every "
                    "time, another seed another sample. Accepted: a whole number from 0 to "
                    "9007199254740991."),
            nullptr, InputKind::Count, simulation<&MonteCarloSettings::Seed>(), 0, true,
            static_cast<double>(std::numeric_limits<uint64_t>::max()), "1", "iiiiiiiiiiiiiiii",
            "the random stream"));
        // The adjustable rate's index in the simulation; a fixed rate draws nothing for it.
        t.push_back(setting(
            InputGroup::Simulation, "IndexVolatility", CAPTION("Rate &index volatility"), "points",
            CAPTION("points a year"),
            CAPTION("How far the index of an adjustable rate moves in a year: the standard "
                    "deviation of its yearly change, in percentage points. Typically 0.5 to 1.5. "
                    "Accepted: 0 to 100."),
            nullptr, InputKind::Number, simulation<&MonteCarloSettings::IndexVolatility>(), 0, true,
            100, "1", "###.###", "points of yearly change of the rate index"));
        t.push_back(
            setting(InputGroup::Simulation, "IndexCorrelation", CAPTION("Index c&orrelation"), "",
                    CAPTION("of the index and return"),
                    CAPTION("How far the rate index moves with the investment return: 1 in step, 0 "
                            "unrelated, -1 opposite. Accepted: -1 to 1."),
                    nullptr, InputKind::Number, simulation<&MonteCarloSettings::IndexCorrelation>(),
                    -1, true, 1, "0.3", "##.###", "of the rate index and the return"));
        // Only the two settings of the rate index are optional. They get no section heading,
        // unlike the optional net-worth entries.
        for (auto it = t.end() - 2; it != t.end(); ++it)
            it->Optional = true;
        return t;
    }();
    return entries;
}

#undef CAPTION

// The context "hw" must match the one in CAPTION, or the lookup finds nothing and the English text
// comes back. A null text gives an empty string, so optional texts can be passed without a check.
QString translated(const char* text) {
    return text ? QCoreApplication::translate("hw", text) : QString();
}

// Gives a caption fit for running text: "Home sale e&xclusion" becomes "Home sale exclusion", and
// "A && B" becomes "A & B".
QString withoutAccessKey(QString text) {
    // "&&" stands for one '&' that is no access key.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    // By now the doubled ones are hidden behind the control character, so only access-key marks
    // are removed. Doing this first would lose the literal "&" too.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Writes the fewest digits that read back as the same double, always with a point and without
// grouping. to_chars() picks the shorter of plain and exponent form, so 120000 gives "120000" but
// 100000 gives "1e+05"; setInputFromText() reads both. The longest result, 24 characters, fits the
// buffer.
QString shortest(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, ec == std::errc{} ? end - buffer : 0);
}

// Accepts a text only if the whole of it is a number that fits T. "8" passes, while "8.0", " 8",
// "+8", "8 years" and the empty text fail. After a failure value may already hold the leading
// digits, so callers use it only when this returns true.
template <typename T> bool readWhole(QStringView text, T& value) {
    const QByteArray digits = text.toLatin1();
    const char* const end = digits.constData() + digits.size();
    const auto [last, ec] = std::from_chars(digits.constData(), end, value);
    // from_chars() is content with a valid beginning, so comparing last with end is what refuses
    // trailing characters. A number too large for T shows up in ec.
    return !digits.isEmpty() && ec == std::errc{} && last == end;
}

} // namespace

// The span looks into the static table, so it stays valid as long as the program runs. The classic
// inputs come first, then the net-worth assumptions, then the simulation settings.
std::span<const InputInfo> inputCatalogue() {
    return table();
}

// Looks through the keys in table order, ignoring case, so "currentrent" finds CurrentRent. Keys
// must therefore differ in more than case, or the later entry could never be found.
const InputInfo* findInput(QStringView key) {
    for (const InputInfo& info : table()) {
        if (key.compare(QLatin1String(info.Key), Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

// The size is passed on because a string_view need not end in a zero byte. The converted text is
// temporary, but the pointer returned leads into the table and outlives it.
const InputInfo* findInput(std::string_view key) {
    return findInput(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

// Returns -1 for an unknown key, so the result must be checked before it is used as an index.
int inputIndex(QStringView key) {
    const InputInfo* info = findInput(key);
    return info ? int(indexOf(*info)) : -1;
}

// Takes the distance from the first element, so info must be a reference into the table itself. A
// copy of an entry has another address, and the result would mean nothing.
std::size_t indexOf(const InputInfo& info) {
    return std::size_t(&info - table().data());
}

// The entry whose access writes the member: the one whose write of 1 reaches a member set to 0.
template <typename T, typename Struct>
const InputInfo* holding(Struct Scenario::*part, T Struct::*member) {
    using Held = std::conditional_t<std::is_enum_v<T>, int32_t, T>;
    // Looks for the entry by trying it out, as an entry holds functions and not the member
    // pointer. For BuyingCosts, say, the other entries holding a double write their 1 elsewhere
    // and leave the member at 0, until its own entry turns it to 1.
    for (const InputInfo& info : table()) {
        // A new scenario for each entry, so that what an earlier try wrote cannot be mistaken for
        // this one's.
        Scenario probe;
        // Entries of another type are passed over before anything is written. Enumerations travel
        // as int32_t, which is why Held stands in for T here.
        if (!std::holds_alternative<Held>(info.Access.Get(probe)))
            continue;
        // The member may be 1 by default, and then any entry would seem to have written it.
        // Starting from 0 rules that out.
        probe.*part.*member = T(0);
        info.Access.Set(probe, Held(1));
        if (probe.*part.*member == T(1))
            return &info;
    }
    return nullptr;
}

// Any struct other than the first two is taken to be the simulation's. A further struct needs a
// branch of its own; without it the call of holding() does not compile, because its two arguments
// would disagree on the struct.
template <typename Struct> constexpr auto partHolding() {
    if constexpr (std::is_same_v<Struct, RentBuyInputs>)
        return &Scenario::Inputs;
    else if constexpr (std::is_same_v<Struct, NetWorthAssumptions>)
        return &Scenario::NetWorth;
    else
        return &Scenario::MonteCarlo;
}

// Returns a reference, so a member without an entry cannot be reported: the first entry,
// CurrentRent, comes back instead. Callers that need to know use inputOf(), which returns null.
const InputInfo& inputHolding(int32_t RentBuyInputs::*member) {
    const InputInfo* info = holding(&Scenario::Inputs, member);
    return info ? *info : table().front();
}

// Goes through inputOf() and not straight to holding(), because IncomeTaxRate is a double of this
// struct whose entry holds text, and only inputOf() knows how to find it.
const InputInfo& inputHolding(double RentBuyInputs::*member) {
    const InputInfo* info = inputOf(member);
    return info ? *info : table().front();
}

const InputInfo& inputHolding(double NetWorthAssumptions::*member) {
    const InputInfo* info = holding(&Scenario::NetWorth, member);
    return info ? *info : table().front();
}

const InputInfo* inputOf(const InputMember& member) {
    // This member must be handled before the general search. The user enters the rate as
    // IncomeTaxRateText, so no entry writes the number itself, and holding() would end with null.
    if (member == InputMember(&RentBuyInputs::IncomeTaxRate)) {
        for (const InputInfo& info : table()) {
            Scenario probe;
            // The same trial as in holding(), done with text: the entry that makes the rate's text
            // "1" is the one wanted.
            info.Access.Set(probe, QStringLiteral("1"));
            if (probe.IncomeTaxRateText == QLatin1String("1"))
                return &info;
        }
        return nullptr;
    }
    // The variant holds one of several kinds of member pointer. The lambda is compiled for each,
    // taking from the pointer's type the struct, which selects the part of the scenario, and the
    // type of the member.
    return std::visit(
        [](auto m) -> const InputInfo* {
            using Struct = typename detail::MemberClass<decltype(m)>::Type;
            using Value = std::remove_cvref_t<decltype(std::declval<Struct&>().*m)>;
            // A list cannot be set to 0 and 1 as holding() does, so this branch keeps that code
            // from being compiled for it and finds the entry by its kind.
            if constexpr (std::is_same_v<Value, std::vector<OneOffCost>>) {
                // The one list there is.
                for (const InputInfo& info : table()) {
                    // Right as long as one entry has this kind. A second list would need a way to
                    // tell the two apart.
                    if (info.Kind == InputKind::List)
                        return &info;
                }
                return nullptr;
            } else {
                return holding(partHolding<Struct>(), m);
            }
        },
        member);
}

// These names differ from the settings sections: the classic group is "inputs" here but
// "LastValues" there, and the simulation has a name of its own here while it shares a section
// there.
const char* inputGroupName(InputGroup group) {
    switch (group) {
    case InputGroup::Classic:
        return "inputs";
    case InputGroup::NetWorth:
        return "netWorth";
    case InputGroup::Simulation:
        return "monteCarlo";
    }
    return "";
}

// The key is the same in every language, while the caption is translated and free of access keys.
QString inputName(const InputInfo& info, InputNaming naming) {
    return naming == InputNaming::Key ? QString(QLatin1String(info.Key)) : inputCaption(info);
}

QString inputCaption(const InputInfo& info) {
    return withoutAccessKey(translated(info.Caption));
}

// Inputs without a caption of this kind, such as Current Rent, fall back to the plain one, so the
// result is not empty for them.
QString inputCaptionWithUnit(const InputInfo& info) {
    return info.CaptionWithUnit ? withoutAccessKey(translated(info.CaptionWithUnit))
                                : inputCaption(info);
}

// Keeps the access-key mark, for labels that use it; inputLabelText() gives the same text without
// it. The most specific text wins, so Annual Rent Increase is labelled "Annual Rent Increase (%)".
QString inputLabel(const InputInfo& info) {
    return translated(info.FieldLabel        ? info.FieldLabel
                      : info.CaptionWithUnit ? info.CaptionWithUnit
                                             : info.Caption);
}

QString inputLabelText(const InputInfo& info) {
    return withoutAccessKey(inputLabel(info));
}

QString inputHint(const InputInfo& info) {
    return translated(info.Hint);
}

// The short caption is returned as it is, and only the fallback goes through the removal of access
// keys.
QString inputShortCaption(const InputInfo& info) {
    return info.ShortCaption ? translated(info.ShortCaption) : inputCaption(info);
}

QString inputTypical(const InputInfo& info) {
    return translated(info.Typical);
}

QString inputFieldUnit(const InputInfo& info) {
    return translated(info.FieldUnit);
}

// An empty result means there is nothing to complain about, which is also the answer for inputs
// that are not lists. Otherwise the parser's problem follows the name of the input, as its key or
// its caption.
QString listProblem(const InputInfo& info, QStringView text, InputNaming naming) {
    if (info.Kind != InputKind::List)
        return QString();
    const std::string problem = parseOneOffCosts(text.toString().toStdString()).Problem;
    if (problem.empty())
        return QString();
    // Both places are filled in one call, so a percent sign and digit inside the name or the
    // problem are not taken for another place.
    return QStringLiteral("%1 %2").arg(inputName(info, naming), QString::fromStdString(problem));
}

// Judges by the type the access returns, not by the kind: the income tax rate is of kind Percent
// but is text. A default scenario is enough, since the type does not depend on the values.
bool isTextInput(const InputInfo& info) {
    return std::holds_alternative<QString>(info.Access.Get(Scenario{}));
}

// Choices count as whole here too, because they travel as the int32_t position of their name.
bool isWholeInput(const InputInfo& info) {
    const InputValue v = info.Access.Get(Scenario{});
    return std::holds_alternative<int32_t>(v) || std::holds_alternative<uint64_t>(v);
}

// Gives any input as a double: a choice as its position, a text as 0. A uint64_t above 2^53 may be
// rounded, so inputValueText() does not use this for such inputs.
double inputNumber(const InputInfo& info, const Scenario& scenario) {
    const InputValue v = info.Access.Get(scenario);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<int32_t>(&v))
        return *i;
    if (const auto* u = std::get_if<uint64_t>(&v))
        return double(*u);
    return 0;
}

// The type now held decides the conversion, so the member keeps its type. Fractions are cut off,
// 7.9 becoming 7, and the value must already fit the whole-number type, because C++ does not
// define the conversion otherwise. Text inputs are left unchanged.
void setInputNumber(const InputInfo& info, Scenario& scenario, double value) {
    const InputValue v = info.Access.Get(scenario);
    if (std::holds_alternative<double>(v))
        info.Access.Set(scenario, value);
    else if (std::holds_alternative<int32_t>(v))
        info.Access.Set(scenario, static_cast<int32_t>(value));
    else if (std::holds_alternative<uint64_t>(v))
        info.Access.Set(scenario, static_cast<uint64_t>(value));
}

// Gives the text of a text input or the name of a choice, and an empty string for plain numbers.
QString inputString(const InputInfo& info, const Scenario& scenario) {
    const InputValue v = info.Access.Get(scenario);
    if (const auto* text = std::get_if<QString>(&v))
        return *text;
    if (info.Kind == InputKind::Choice) {
        // An entry of kind Choice must have an access that returns int32_t, or std::get throws.
        const int32_t index = std::get<int32_t>(v);
        // The position is checked before the array is read, since the scenario may hold a number
        // that has no name.
        return index >= 0 && index < info.ChoiceCount ? QLatin1String(info.Choices[index])
                                                      : QString();
    }
    return QString();
}

// The counterpart of setInputFromText(): what this writes, that function reads back to the same
// value.
QString inputValueText(const InputInfo& info, const Scenario& scenario) {
    const InputValue v = info.Access.Get(scenario);
    // Choices are dealt with before the numbers, or their position would be written in place of
    // their name.
    if (info.Kind == InputKind::Choice || std::holds_alternative<QString>(v))
        return inputString(info, scenario);
    // Written from the integer itself. A detour through double would change large values, as a
    // double holds whole numbers exactly only up to 2^53.
    if (const auto* u = std::get_if<uint64_t>(&v))
        return QString::number(*u);
    return shortest(inputNumber(info, scenario));
}

// Returns false and leaves the scenario untouched when the text does not have the form the input
// needs. It does not look at the range: "101" for BuyingCosts is stored and returns true, although
// the maximum is 100, so callers check with rangeProblem().
bool setInputFromText(const InputInfo& info, Scenario& scenario, QStringView text) {
    const InputValue v = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice) {
        for (int i = 0; i < info.ChoiceCount; ++i) {
            // Case does not matter, so "rentout" selects RentOut, but the name must be complete. A
            // position such as "1" is not accepted as text.
            if (text.compare(QLatin1String(info.Choices[i]), Qt::CaseInsensitive) == 0) {
                info.Access.Set(scenario, int32_t(i));
                return true;
            }
        }
        return false;
    }
    if (std::holds_alternative<QString>(v)) {
        // Checked first because the Set of the list silently ignores a bad text, and this function
        // would then report success without having stored anything.
        if (info.Kind == InputKind::List && !listProblem(info, text).isEmpty())
            return false;
        info.Access.Set(scenario, text.toString());
        return true;
    }
    if (std::holds_alternative<uint64_t>(v)) {
        uint64_t value = 0;
        // Reading as unsigned refuses a minus sign, so "-1" fails here and does not wrap around to
        // a huge number.
        if (!readWhole(text, value))
            return false;
        info.Access.Set(scenario, value);
        return true;
    }
    if (std::holds_alternative<int32_t>(v)) {
        int32_t value = 0;
        // A number beyond 32 bits is refused here, not cut down to fit.
        if (!readWhole(text, value))
            return false;
        info.Access.Set(scenario, value);
        return true;
    }
    const QByteArray digits = text.toLatin1();
    const char* const end = digits.constData() + digits.size();
    double value = 0;
    // Takes a point as the decimal sign whatever the locale, and the exponent form that shortest()
    // may write. It also reads "inf" and "nan", which rangeProblem() refuses later.
    const auto [last, ec] = std::from_chars(digits.constData(), end, value);
    // Anything left over after the number makes the text invalid: "5 %" and "1,200" are refused,
    // not read as 5 and 1.
    if (digits.isEmpty() || ec != std::errc{} || last != end)
        return false;
    info.Access.Set(scenario, value);
    return true;
}

// A default worked out at the time of the call goes before the fixed text. This and resetText()
// differ only for entries whose two texts differ, such as the interest rate with 7.5 here and 7
// there.
QString firstRunText(const InputInfo& info) {
    return info.DefaultNow ? info.DefaultNow() : QLatin1String(info.FirstRun);
}

QString resetText(const InputInfo& info) {
    return info.DefaultNow ? info.DefaultNow() : QLatin1String(info.Reset);
}

// The text to use when a source does not mention the input. Only an entry whose absence must mean
// something other than the reset value sets Missing.
QString missingText(const InputInfo& info) {
    return info.Missing ? QString(QLatin1String(info.Missing)) : resetText(info);
}

// Goes through the same parsing as typed text, and the result is not looked at. A default in the
// table must therefore suit the type of its member: "2.5" for a whole number would be refused and
// the old value would stay.
void setResetValues(Scenario& scenario) {
    for (const InputInfo& info : table())
        setInputFromText(info, scenario, resetText(info));
}

void setFirstRunValues(Scenario& scenario) {
    for (const InputInfo& info : table())
        setInputFromText(info, scenario, firstRunText(info));
}

// Differs from setResetValues() where an entry has a Missing text, which is how a scenario read
// from a source without a tax model gets the Simple one.
void setMissingValues(Scenario& scenario) {
    for (const InputInfo& info : table())
        setInputFromText(info, scenario, missingText(info));
}

// The maximum is always included, the minimum only if the entry says so. NaN is outside every
// range.
bool withinRange(const InputInfo& info, double value) {
    const bool aboveMinimum = info.MinimumIncluded ? value >= info.Minimum : value > info.Minimum;
    return !std::isnan(value) && aboveMinimum && value <= info.Maximum;
}

QString rangeProblem(const InputInfo& info, double value, InputNaming naming,
                     const QString& shown) {
    // An unbounded maximum lets infinity through withinRange(), so finiteness is asked for
    // separately. An empty result means the value is acceptable.
    if (withinRange(info, value) && std::isfinite(value))
        return QString();
    // The naming goes to all three parts, the name, the unit and the sentence, so that a message
    // speaks either of keys or of captions throughout.
    return rangeSentence(inputName(info, naming), info.Minimum, info.MinimumIncluded, info.Maximum,
                         unitOfRange(info, naming), value, shown, naming);
}

} // namespace hw
