// Web and mail links, the promotion page's screenshot, and the About and Disclaimer windows.

#include "MainWindow.h"

#include "AboutDialog.h"
#include "DisclaimerDialog.h"
#include "Links.h"
#include "MakerSettings.h"
#include "Shell.h"
#include "StatusBar.h"
#include "UrlLabel.h"
#include "Version.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <utility>

namespace hw {

void openLinkThrough(UrlLabel& launcher, const QString& address) {
    launcher.setUrl(address.left(Shell::MaxAddressLength));
    if (address.isEmpty())
        return;
    // The launcher sounds the beep itself when the shell fails.
    launcher.launch();
}

namespace {

// Requests the deferred release of a secondary window however its showing ends, also when an
// exception leaves the showing early.
class DeferredRelease {
public:
    DeferredRelease() = default;
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;
    ~DeferredRelease() {
        if (m_window)
            m_window->deleteLater();
    }
    void hold(QWidget* window) { m_window = window; }

private:
    // A window that closes with "free" may already be gone; the guard then has nothing to do.
    QPointer<QWidget> m_window;
};

// Creates a secondary window, centres it over where the main window stood when asked, shows it
// modally and releases it.
void showModalOver(MainWindow& main, const std::function<QDialog*()>& create) {
    const QRect bounds = main.frameGeometry();
    DeferredRelease release;
    main.repaint();
    QDialog* form = create();
    release.hold(form);
    form->move(centredOver(bounds, outerSize(form, &main)));
    form->exec();
}

} // namespace

void MainWindow::openLink(const QString& address) {
    openLinkThrough(*m_ui.UrlOnline, address);
}

void MainWindow::goOnline(QObject* sender) {
    using namespace maker;
    const QString home = QString::fromLatin1(HomePage);
    const QString second = QString::fromLatin1(SecondSite);
    const QString update =
        second + QStringLiteral("/updates/HWSE" HEARTHWISE_VERSION_DIGITS ".htm");
    const QString& suffix = m_referralSuffix;
    const std::pair<const QObject*, QString> table[] = {
        {m_ui.mnuWOHome, home + suffix},
        {m_ui.statusBar, home + suffix},
        {m_ui.mnuWOApplicationInformation, second + QStringLiteral("/hearthwise.htm") + suffix},
        {m_ui.mnuWOSuggestionBox, second + QStringLiteral("/suggest.htm") + suffix},
        {m_ui.mnuWOSupport, second + QStringLiteral("/faq.htm") + suffix},
        {m_ui.mnuWOFreeware, second + QStringLiteral("/freeware.htm") + suffix},
        {m_ui.mnuWOBlog, second + QStringLiteral("/wp/") + suffix},
        {m_ui.mnuWOMailSuggestions,
         QStringLiteral("mailto:") + QLatin1String(SuggestionMailAddress)},
        {m_ui.mnuWOMailSupport, QStringLiteral("mailto:") + QLatin1String(SupportMailAddress)},
        {m_ui.mnuWOTryPayvane, QLatin1String(PayvaneHomePage) + suffix},
        {m_ui.mnuWOTryFlowquist, QLatin1String(FlowquistHomePage) + suffix},
        {m_ui.mnuWOTrySavorne, QLatin1String(SavorneHomePage) + suffix},
        {m_ui.mnuWOTryKeystead, QLatin1String(KeysteadHomePage) + suffix},
        {m_ui.mnuWOTryVendmark, QLatin1String(VendmarkHomePage) + suffix},
        {m_ui.mnuWOTryLendquay, QLatin1String(LendquayHomePage) + suffix},
        {m_ui.mnuWOTryPlotmere, QLatin1String(PlotmereHomePage) + suffix},
        {m_ui.mnuWOCheckForUpdate, update},
        {m_ui.btnUpdate, update},
    };
    QString address;
    for (const auto& [control, target] : table) {
        // A control not created yet must not match a missing sender.
        if (control != nullptr && control == sender) {
            address = target;
            break;
        }
    }
    openLink(address);
}

void MainWindow::openWebPanel(int panel) {
    if (panel < 0 || panel >= m_ui.statusBar->panelCount() ||
        m_ui.statusBar->panel(panel).name != QLatin1String("WebPanel"))
        return;
    // A failure behind the web panel is not worth a message to the user.
    try {
        goOnline(m_ui.statusBar);
    } catch (...) {
    }
}

void MainWindow::openScreenshotPage() {
    openLink(QLatin1String(maker::SecondSite) + QStringLiteral("/plotmere.htm") + m_referralSuffix +
             QStringLiteral("glink"));
}

void MainWindow::centerForm(QWidget* form) const {
    form->move(centredOverClamped(frameGeometry(), outerSize(form, this)));
}

void MainWindow::showAbout() {
    showModalOver(*this, [this] {
        AboutDialog::Setup setup;
        setup.homePage = QLatin1String(maker::HomePage);
        setup.referralSuffix = m_referralSuffix;
        setup.programFolder = m_programFolder;
        setup.openLink = &openLinkThrough;
        setup.place = [this](QWidget* form) { centerForm(form); };
        return new AboutDialog(m_shell, std::move(setup));
    });
}

void MainWindow::showDisclaimer() {
    showModalOver(*this, [this] {
        return new DisclaimerDialog(m_shell, [this](QWidget* form) { centerForm(form); });
    });
}

} // namespace hw
