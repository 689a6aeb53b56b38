// The main window's controls, menus and geometry. Positions are pixels at 96 dpi, scaled to the
// screen's logical dpi; fonts are given in points, which Qt scales by itself.

#include "MainWindow.h"

#include "Contrast.h"
#include "DeferredIcon.h"
#include "InputCatalogue.h"
#include "MakerSettings.h"
#include "NumericField.h"
#include "PromotionPage.h"
#include "StatusBar.h"
#include "TabSwitchKeys.h"
#include "UrlLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

constexpr int ClientWidth = 658;
constexpr int ClientHeight = 432;
constexpr int ToolbarHeight = 32;
constexpr int StatusBarHeight = 19;
constexpr const char* MoneyMask = "$#,###,###.##";

QFont arial(int points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// A control's hint: the text before the first bar is the popup hint, the text after it the
// status tip that the hint line shows; a hint without a bar is both.
void setHint(QWidget* widget, const QString& hint, bool popup) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    if (popup)
        widget->setToolTip(bar < 0 ? hint : hint.left(bar));
}

// Read when first drawn: most of them are in menus, which open long after start-up.
QIcon picture(const char* name) {
    return deferredIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

QString widestTaxRate(const QFontMetrics& metrics, const QLocale& locale) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return QString(2, widest) + locale.decimalPoint() + widest;
}

int taxRateBoxWidth(const QComboBox* box, int width, int height) {
    // As the line edit measures whether a text fits without scrolling: the bearings, the text and
    // one pixel for the caret.
    const QFontMetricsF metrics(box->font());
    const int text = int(std::ceil(std::max(0.0, -metrics.minLeftBearing()) +
                                   std::ceil(metrics.horizontalAdvance(
                                       widestTaxRate(QFontMetrics(box->font()), box->locale()))) +
                                   1 + std::max(0.0, -metrics.minRightBearing())));
    // The line edit sits in the style's edit field and keeps 2 pixels of its own on either side
    // of the text, besides any text margins.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.frame = box->hasFrame();
    option.rect = QRect(0, 0, width, height);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    int margins = 2 * 2;
    if (const QLineEdit* edit = box->lineEdit()) {
        const QMargins text = edit->textMargins();
        const QMargins contents = edit->contentsMargins();
        margins += text.left() + text.right() + contents.left() + contents.right();
    }
    // The field grows as the box does: the arrow and the frame keep their widths.
    return width + std::max(0, text + margins - field.width());
}

int MainWindow::scaled(int pixels) const {
    return qRound(pixels * m_scale);
}

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Hearthwise"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/hearthwise.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_scale = screen->logicalDotsPerInchY() / 96.0;
    setFont(arial(9));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(scaled(ClientWidth), scaled(ClientHeight));
    setCentralWidget(client);

    buildToolbar();

    m_ui.nbkMain = new QTabWidget(client);
    m_ui.nbkMain->setObjectName(QStringLiteral("nbkMain"));
    m_ui.nbkMain->setGeometry(0, scaled(ToolbarHeight), scaled(ClientWidth),
                              scaled(ClientHeight - ToolbarHeight - StatusBarHeight));
    // Tab goes round the eleven inputs only; the pages are chosen with the mouse or with
    // Ctrl+Tab and Ctrl+PgDn from anywhere in the window.
    m_ui.nbkMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    new TabSwitchKeys(m_ui.nbkMain, this);
    m_ui.Page1 = new QWidget;
    m_ui.Page1->setObjectName(QStringLiteral("Page1"));
    m_ui.nbkMain->addTab(m_ui.Page1, tr("Rent or Buy?"));
    m_ui.Page2 = new QWidget;
    m_ui.Page2->setObjectName(QStringLiteral("Page2"));
    m_ui.nbkMain->addTab(m_ui.Page2, PromotionPage::tabCaption());
    buildPage1();
    m_promotionPage = new PromotionPage(m_ui.Page2, m_scale, m_shell);

    buildStatusBar();
    buildMenus();
    applyAccessibility();

    // The window's context menu, also over the toolbar panel and the notebook.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_ui.pnlTop),
                       static_cast<QWidget*>(m_ui.nbkMain)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { m_ui.mnuPop->popup(w->mapToGlobal(pos)); });
    }

    applyColours();

    // Not resizable: the window keeps the size of its client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildToolbar() {
    m_ui.pnlTop = new QFrame(centralWidget());
    m_ui.pnlTop->setObjectName(QStringLiteral("pnlTop"));
    m_ui.pnlTop->setFrameShape(QFrame::Panel);
    m_ui.pnlTop->setFrameShadow(QFrame::Raised);
    m_ui.pnlTop->setAutoFillBackground(true);
    m_ui.pnlTop->setGeometry(0, 0, scaled(ClientWidth), scaled(ToolbarHeight));

    struct Button {
        QToolButton** member;
        const char* name;
        int x;
        const char* icon;
        const char* hint;
    };
    const Button buttons[] = {
        {&m_ui.btnReset, "btnReset", 3, "reset", QT_TR_NOOP("Reset| Reset Default Values ...")},
        {&m_ui.btnUpdate, "btnUpdate", 29, "update", QT_TR_NOOP(" Check for New Version ...")},
        {&m_ui.btnHelp, "btnHelp", 55, "help", QT_TR_NOOP(" Help ...")},
        {&m_ui.btnAbout, "btnAbout", 81, "about", QT_TR_NOOP(" About ...")},
        {&m_ui.btnNetWorth, "btnNetWorth", 107, "networth", QT_TR_NOOP(" Net Worth ...")},
        {&m_ui.btnExit, "btnExit", 628, "exit", QT_TR_NOOP("Exit")},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(m_ui.pnlTop);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(scaled(b.x), scaled(3), scaled(26), scaled(26));
        button->setIcon(picture(b.icon));
        button->setIconSize(QSize(scaled(16), scaled(16)));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        setHint(button, tr(b.hint), false);
        *b.member = button;
    }

    m_ui.UrlOnline = new UrlLabel(m_shell, m_ui.pnlTop);
    m_ui.UrlOnline->setObjectName(QStringLiteral("UrlOnline"));
    m_ui.UrlOnline->hide();
}

NumericField* MainWindow::addField(const char* name, int tabOrder, int x, int y,
                                   const char* labelName, const QString& caption, bool isInput,
                                   const QString& mask) {
    auto* field = new NumericField(m_ui.Page1);
    field->setObjectName(QLatin1String(name));
    field->setProperty("tabOrder", tabOrder);
    field->setGeometry(scaled(x), scaled(y), scaled(103), scaled(23));
    field->setPictureMask(mask);
    field->setCursor(Qt::IBeamCursor);
    // White and yellow whatever the desktop's palette, so the text on them stays black.
    QPalette pal;
    pal.setColor(QPalette::Base, isInput ? QColor(Qt::white) : QColor(Qt::yellow));
    pal.setColor(QPalette::Text, Qt::black);
    field->setPalette(pal);
    field->setFocusPolicy(isInput ? Qt::StrongFocus : Qt::ClickFocus);

    auto* label = new QLabel(caption, m_ui.Page1);
    label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Labels end 7 pixels left of their field; the changing caption gets room to grow.
    const int right = scaled(x - 7);
    const int width =
        qstrcmp(labelName, "lblResults") == 0 ? scaled(220) : label->sizeHint().width();
    label->setGeometry(right - width, scaled(y + 4), width, label->sizeHint().height());
    return field;
}

void MainWindow::buildPage1() {
    auto heading = [this](const char* name, const QString& text, int right, int width) {
        auto* label = new QLabel(text, m_ui.Page1);
        label->setObjectName(QLatin1String(name));
        label->setFont(arial(8, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setGeometry(scaled(right - width), scaled(13), scaled(width),
                           label->sizeHint().height());
        return label;
    };
    heading("Label22", tr("Enter the Proper Values Below"), 316, 300);
    m_ui.lblInformation =
        heading("lblInformation", tr("Comparison of Renting vs. Buying After XX Years"), 641, 310);

    constexpr int L = 213;
    constexpr int R = 538;
    const QString money = QLatin1String(MoneyMask);
    // An input's name, caption and mask are its catalogue entry's; only its place is here.
    const auto input = [this](const InputInfo& info, int tabOrder, int x, int y,
                              const char* labelName) {
        return addField(info.ObjectName, tabOrder, x, y, labelName, inputLabel(info), true,
                        QLatin1String(info.Mask));
    };
    m_ui.edtCurrentRent = input(inputHolding(&RentBuyInputs::CurrentRent), 0, L, 34, "Label1");
    m_ui.edtAnnualRentIncreasePercent =
        input(inputHolding(&RentBuyInputs::AnnualRentIncrease), 1, L, 58, "Label21");
    m_ui.edtPurchasePrice = input(inputHolding(&RentBuyInputs::PurchasePrice), 2, L, 82, "Label2");
    m_ui.edtDownpaymentPercent =
        input(inputHolding(&RentBuyInputs::DownPaymentPercentage), 3, L, 106, "Label3");
    m_ui.edtAmountBorrowed =
        addField("edtAmountBorrowed", 4, L, 130, "Label4", tr("Amount Borrowed"), false, money);
    m_ui.edtTermYears = input(inputHolding(&RentBuyInputs::TermInYears), 5, L, 154, "Label5");
    m_ui.edtInterestRate = input(inputHolding(&RentBuyInputs::InterestRate), 6, L, 178, "Label6");
    m_ui.edtMonthlyPayment = addField("edtMonthlyPayment", 7, L, 202, "Label10",
                                      tr("Your Monthly Payment (P&I)"), false, money);
    m_ui.edtYearsUntilSell =
        input(inputHolding(&RentBuyInputs::YearsUntilSell), 8, L, 226, "Label11");
    m_ui.edtAppreciationRate =
        input(inputHolding(&RentBuyInputs::HomeAppreciationPercentage), 9, L, 250, "Label9");
    m_ui.edtPropertyTaxRate =
        input(inputHolding(&RentBuyInputs::PropertyTaxRate), 10, L, 274, "Label8");
    m_ui.edtAnnualHomeownersInsurance =
        input(inputHolding(&RentBuyInputs::AnnualHomeownersInsurance), 11, L, 298, "Label23");
    m_ui.edtTotalEquity =
        addField("edtTotalEquity", 12, R, 106, "Label14", tr("Total Equity"), false, money);
    m_ui.edtRemainingBalance = addField("edtRemainingBalance", 13, R, 58, "Label7",
                                        tr("Remaining Mortgage Balance"), false, money);
    m_ui.edtTaxSavings =
        addField("edtTaxSavings", 14, R, 130, "Label12", tr("Savings"), false, money);
    m_ui.edtAveragePaymentBuy = addField("edtAveragePaymentBuy", 15, R, 154, "Label16",
                                         tr("Average Effective Monthly Cost"), false, money);
    m_ui.edtTotalPaidBuy = addField("edtTotalPaidBuy", 16, R, 178, "Label17",
                                    tr("Total Effective Cost if BUYING"), false, money);
    m_ui.edtTotalSavings = addField("edtTotalSavings", 17, R, 274, "lblResults",
                                    tr("Total Saved by BUYING"), false, money);
    m_ui.edtAppreciatedValue = addField("edtAppreciatedValue", 18, R, 82, "Label13",
                                        tr("Appreciated Home Value"), false, money);
    m_ui.edtAveragePaymentRent = addField("edtAveragePaymentRent", 19, R, 226, "Label20",
                                          tr("Average Monthly Rent Payment"), false, money);
    m_ui.edtTotalPaidRent = addField("edtTotalPaidRent", 20, R, 250, "Label18",
                                     tr("Total Cost if RENTING"), false, money);
    m_ui.edtTotalExpendituresBUYING = addField("edtTotalExpendituresBUYING", 22, R, 34, "Label19",
                                               tr("Total Expenditures if BUYING"), false, money);
    m_ui.lblResults = m_ui.Page1->findChild<QLabel*>(QStringLiteral("lblResults"));

    // The one classic input held as text: the editable tax-rate box.
    const InputInfo& taxRate = *std::find_if(inputCatalogue().begin(), inputCatalogue().end(),
                                             [](const InputInfo& i) { return isTextInput(i); });
    m_ui.cbTaxRate = new QComboBox(m_ui.Page1);
    m_ui.cbTaxRate->setObjectName(QLatin1String(taxRate.ObjectName));
    m_ui.cbTaxRate->setEditable(true);
    m_ui.cbTaxRate->setInsertPolicy(QComboBox::NoInsert);
    m_ui.cbTaxRate->addItems(
        {QStringLiteral("25"), QStringLiteral("28"), QStringLiteral("33"), QStringLiteral("35")});
    m_ui.cbTaxRate->setEditText(resetText(taxRate));
    // The box keeps its right edge; where a rate such as "27.5" would not fit, it grows to the
    // left and its label moves with it.
    const int taxRateWidth = taxRateBoxWidth(m_ui.cbTaxRate, scaled(41), scaled(23));
    const int taxRateGrowth = taxRateWidth - scaled(41);
    m_ui.cbTaxRate->setGeometry(scaled(442) - taxRateGrowth, scaled(130), taxRateWidth, scaled(23));
    m_ui.cbTaxRate->setProperty("helpContext", 130);
    auto* label15 = new QLabel(inputLabel(taxRate), m_ui.Page1);
    label15->setObjectName(QStringLiteral("Label15"));
    label15->setGeometry(scaled(437) - taxRateGrowth - label15->sizeHint().width(), scaled(134),
                         label15->sizeHint().width(), label15->sizeHint().height());

    m_ui.lblSummary = new QLabel(tr("In this scenario, BUYING saves you money."), m_ui.Page1);
    m_ui.lblSummary->setObjectName(QStringLiteral("lblSummary"));
    m_ui.lblSummary->setFont(arial(9, true));
    m_ui.lblSummary->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_ui.lblSummary->setGeometry(scaled(642 - 620), scaled(321), scaled(620),
                                 m_ui.lblSummary->sizeHint().height());

    // Tab order: the eleven inputs; result fields take the focus only from a click.
    QWidget* order[] = {m_ui.edtCurrentRent,     m_ui.edtAnnualRentIncreasePercent,
                        m_ui.edtPurchasePrice,   m_ui.edtDownpaymentPercent,
                        m_ui.edtTermYears,       m_ui.edtInterestRate,
                        m_ui.edtYearsUntilSell,  m_ui.edtAppreciationRate,
                        m_ui.edtPropertyTaxRate, m_ui.edtAnnualHomeownersInsurance,
                        m_ui.cbTaxRate};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    struct PopupHint {
        const char* label;
        const char* text;
    };
    const PopupHint hints[] = {
        {"Label19",
         QT_TR_NOOP("This is total you will have spent on the home which is calculated as: "
                    "(monthly payment x number of months until you sell) + downpayment + property "
                    "taxes until you sell")},
        {"Label7",
         QT_TR_NOOP("This is what you will still owe on your mortgage loan at the time you plan to "
                    "sell.")},
        {"Label13",
         QT_TR_NOOP("This is the appreciated value of your home at the time you plan to sell.")},
        {"Label14", QT_TR_NOOP("This is the equity you will own at the time you plan to sell.")},
        {"Label12",
         QT_TR_NOOP("This is the amount you will save through interest deductions on your federal "
                    "taxes based upon your federal tax rate.")},
        {"Label16",
         QT_TR_NOOP("Your effective monthly payment is the amount you will \"pay\" after your "
                    "savings are subtracted from your costs.")},
        {"Label17",
         QT_TR_NOOP("This is the total effective cost you will have paid during the comparison "
                    "period.")},
        {"Label20",
         QT_TR_NOOP("This is the average rent payment during the time until you sell.  It "
                    "accounts for the annual rent increase.")},
        {"Label18",
         QT_TR_NOOP("This is the total you will pay in rent payments during the comparison "
                    "period.")},
        {"lblResults",
         QT_TR_NOOP("This is the amount you would save in this scenario by purchasing a home "
                    "instead of renting.")},
    };
    for (const PopupHint& h : hints)
        setHint(m_ui.Page1->findChild<QLabel*>(QLatin1String(h.label)), tr(h.text), true);
}

QList<NumericField*> MainWindow::numericFields() const {
    return m_ui.Page1->findChildren<NumericField*>();
}

void MainWindow::applyColours() {
    const QPalette system = QApplication::palette(this);
    const QColor face = system.color(QPalette::Window);
    // Black text and blue accents as drawn for the light window; on a dark palette its own text
    // colour and lighter blues.
    const QColor text =
        isLight(face) ? QColor(Qt::black) : readableOn(system.color(QPalette::WindowText), face);
    const QColor blue = readableOn(QColor(Qt::blue), face);
    // Only the roles set here are the window's own; the rest keep following the desktop.
    QPalette own;
    own.setColor(QPalette::WindowText, text);
    setPalette(own);

    // The style sheet of the tab captions keeps Qt from passing palettes on to the notebook and
    // its tab bar: they take the window's anew.
    m_ui.nbkMain->setPalette(QPalette());
    m_ui.nbkMain->tabBar()->setPalette(QPalette());

    // The selected tab's caption is larger and blue.
    const QString tabStyle =
        QStringLiteral("QTabBar::tab:selected { color: %1; font-family: Arial; font-size: 10pt; }")
            .arg(blue.name());
    if (m_ui.nbkMain->tabBar()->styleSheet() != tabStyle)
        m_ui.nbkMain->tabBar()->setStyleSheet(tabStyle);

    StatusPanel web = m_ui.statusBar->panel(m_webPanel);
    web.color = blue;
    m_ui.statusBar->setPanel(m_webPanel, web);
    StatusPanel hint = m_ui.statusBar->panel(m_hintPanel);
    hint.color = text;
    m_ui.statusBar->setPanel(m_hintPanel, hint);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A new desktop palette reaches the window as a change of its own palette; the colours set
    // here cause one more, which finds nothing left to change.
    if (event->type() == QEvent::PaletteChange && m_ui.statusBar && !m_applyingColours) {
        m_applyingColours = true;
        applyColours();
        m_applyingColours = false;
    }
}

void MainWindow::buildStatusBar() {
    m_ui.statusBar = new StatusBar(centralWidget());
    m_ui.statusBar->setObjectName(QStringLiteral("statusBar"));
    m_ui.statusBar->setFont(arial(8));
    m_ui.statusBar->setGeometry(0, scaled(ClientHeight - StatusBarHeight), scaled(ClientWidth),
                                scaled(StatusBarHeight));

    const QString site = QString::fromLatin1(maker::MakerSiteName);
    StatusPanel web;
    web.name = QStringLiteral("WebPanel");
    web.width = scaled(120);
    web.text = site;
    web.alignment = Qt::AlignCenter;
    web.font = arial(8);
    web.font.setUnderline(true);
    web.color = Qt::blue;
    web.bevel = false;
    web.contextMenu = false;
    m_webPanel = m_ui.statusBar->addPanel(web);

    StatusPanel hint;
    hint.name = QStringLiteral("HintPanel");
    hint.width = m_ui.statusBar->width() - web.width - 2;
    hint.text = tr("Visit ") + site;
    hint.font = arial(8);
    hint.color = Qt::black;
    m_hintPanel = m_ui.statusBar->addPanel(hint);
}

void MainWindow::buildMenus() {
    auto action = [this](QAction** member, const char* name, const QString& caption,
                         const char* icon) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        if (icon)
            a->setIcon(picture(icon));
        *member = a;
        return a;
    };
    auto menu = [](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m_ui.mnuFile = bar->addMenu(tr("&File"));
    m_ui.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_ui.mnuFile->addAction(action(&m_ui.mnuFileReset1, "mnuFileReset1", tr("&Reset"), "reset"));
    m_ui.mnuFile->addSeparator();
    m_ui.mnuFile->addAction(action(&m_ui.mnuFileYearByYear, "mnuFileYearByYear",
                                   tr("&Year by Year ..."), "yearbyyear"));
    m_ui.mnuFile->addAction(
        action(&m_ui.mnuFileNetWorth, "mnuFileNetWorth", tr("Net &Worth ..."), "networth"));
    m_ui.mnuFile->addAction(action(&m_ui.mnuFileCompareScenarios, "mnuFileCompareScenarios",
                                   tr("Co&mpare Scenarios ..."), "compare"));
    m_ui.mnuFile->addAction(
        action(&m_ui.mnuFileSaveReport, "mnuFileSaveReport", tr("Save Report as &PDF ..."), "pdf"));
    m_ui.mnuFile->addAction(
        action(&m_ui.mnuFilePrintReport, "mnuFilePrintReport", tr("Pr&int Report ..."), "print"));
    m_ui.mnuFile->addSeparator();
    m_ui.mnuFile->addAction(action(&m_ui.mnuFileExit1, "mnuFileExit1", tr("E&xit"), "exit"));

    m_ui.mnuInternet = bar->addMenu(tr("&Online Resources"));
    m_ui.mnuInternet->setObjectName(QStringLiteral("mnuInternet"));
    const QString site = QString::fromLatin1(maker::MakerSiteName);
    m_ui.mnuInternet->addAction(action(&m_ui.mnuWOHome, "mnuWOHome",
                                       QLatin1Char('&') + site + QStringLiteral(" ..."), "web"));
    m_ui.mnuInternet->addSeparator();
    m_ui.mnuInternet->addAction(action(&m_ui.mnuWOApplicationInformation,
                                       "mnuWOApplicationInformation",
                                       tr("&Information About this Program ..."), "info"));
    m_ui.mnuInternet->addAction(action(&m_ui.mnuWOSuggestionBox, "mnuWOSuggestionBox",
                                       tr("&Suggestion Box ..."), "suggestion"));
    m_ui.mnuInternet->addAction(
        action(&m_ui.mnuWOSupport, "mnuWOSupport", tr("&Online Support ..."), "support"));
    m_ui.mnuInternet->addAction(action(&m_ui.mnuWOFreeware, "mnuWOFreeware",
                                       tr("&Free Financial Software ..."), "freeware"));
    m_ui.mnuInternet->addSeparator();
    m_ui.mnuInternet->addAction(
        action(&m_ui.mnuWOBlog, "mnuWOBlog", tr("Corvessa &Blog ..."), "blog"));
    m_ui.mnuInternet->addSeparator();
    QMenu* contact = menu(m_ui.mnuInternet, "ContactCorvessaSoftwarebyEmail1",
                          tr("&Contact Velmora Software by Email"));
    contact->addAction(action(&m_ui.mnuWOMailSuggestions, "mnuWOMailSuggestions",
                              tr("&Send Suggestion ..."), "mail"));
    contact->addAction(
        action(&m_ui.mnuWOMailSupport, "mnuWOMailSupport", tr("&Contact Support ..."), "mail"));
    m_ui.mnuInternet->addSeparator();
    QMenu* trials =
        menu(m_ui.mnuInternet, "mnuInternetDownload1", tr("&Trial Versions of Financial Software"));
    trials->addAction(
        action(&m_ui.mnuWOTryPayvane, "mnuWOTryPayvane", QStringLiteral("&Payvane ..."), "trial"));
    trials->addAction(action(&m_ui.mnuWOTryFlowquist, "mnuWOTryFlowquist",
                             QStringLiteral("&Flowquist ..."), "trial"));
    trials->addAction(
        action(&m_ui.mnuWOTrySavorne, "mnuWOTrySavorne", QStringLiteral("&Savorne ..."), "trial"));
    trials->addAction(action(&m_ui.mnuWOTryKeystead, "mnuWOTryKeystead",
                             QStringLiteral("&Keystead ..."), "trial"));
    trials->addAction(action(&m_ui.mnuWOTryVendmark, "mnuWOTryVendmark",
                             QStringLiteral("&Vendmark ..."), "trial"));
    trials->addAction(action(&m_ui.mnuWOTryLendquay, "mnuWOTryLendquay",
                             QStringLiteral("&Lendquay ..."), "trial"));
    trials->addAction(action(&m_ui.mnuWOTryPlotmere, "mnuWOTryPlotmere",
                             QStringLiteral("Plot&mere ..."), "trial"));
    m_ui.mnuInternet->addSeparator();
    m_ui.mnuInternet->addAction(action(&m_ui.mnuWOCheckForUpdate, "mnuWOCheckForUpdate",
                                       tr("Check for a &New Version of this Software ..."),
                                       "update"));

    m_ui.mnuHelp = bar->addMenu(tr("&Help"));
    m_ui.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_ui.mnuHelp->addAction(action(&m_ui.Contents, "Contents", tr("&Contents"), "help"));
    // F1 opens the contents wherever the focus is.
    m_ui.Contents->setShortcut(QKeySequence(Qt::Key_F1));
    m_ui.Contents->setShortcutContext(Qt::ApplicationShortcut);
    m_ui.mnuHelp->addAction(action(&m_ui.mnuHelpShowDisclaimer, "mnuHelpShowDisclaimer",
                                   tr("&Disclaimer ..."), "disclaimer"));
    m_ui.mnuHelp->addSeparator();
    m_ui.mnuHelp->addAction(action(&m_ui.About, "About", tr("&About..."), "about"));

    m_ui.mnuPop = new QMenu(this);
    m_ui.mnuPop->setObjectName(QStringLiteral("mnuPop"));
    m_ui.mnuPop->addAction(
        action(&m_ui.mnuPopYearByYear, "mnuPopYearByYear", tr("&Year by Year ..."), "yearbyyear"));
    m_ui.mnuPop->addAction(
        action(&m_ui.mnuPopNetWorth, "mnuPopNetWorth", tr("Net &Worth ..."), "networth"));
    m_ui.mnuPop->addAction(action(&m_ui.mnuPopCompareScenarios, "mnuPopCompareScenarios",
                                  tr("Co&mpare Scenarios ..."), "compare"));
    m_ui.mnuPop->addAction(
        action(&m_ui.mnuPopDisclaimer, "mnuPopDisclaimer", tr("&Disclaimer..."), "disclaimer"));
    m_ui.mnuPop->addAction(action(&m_ui.mnuPopAbout, "mnuPopAbout", tr("&About..."), "about"));
    m_ui.mnuPop->addSeparator();
    m_ui.mnuPop->addAction(action(&m_ui.mnuPopExit, "mnuPopExit", tr("E&xit"), "exit"));
}

} // namespace hw
