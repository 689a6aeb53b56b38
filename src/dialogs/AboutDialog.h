#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace hw {

class ClickablePicture;
class Shell;
class UrlLabel;

// The About window: title, version, legal notices, a link to the maker's home page and the
// licence text. A fresh one is made for every showing.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // What the window needs of the program that opens it.
    struct Setup {
        // The maker's home page, ending in "/": its host name is shown, and it is opened with
        // the referral suffix appended.
        QString homePage;
        QString referralSuffix;
        // Where License.txt lies, ending in a path separator.
        QString programFolder;
        // Hands an address to the shell through a launcher, which keeps the address.
        std::function<void(UrlLabel& launcher, const QString& address)> openLink;
        // Places the window as it is made; empty leaves it where it is.
        std::function<void(QWidget* window)> place;
    };

    // The licence and the links open through `shell`.
    AboutDialog(Shell& shell, Setup setup, QWidget* parent = nullptr);

    // Opens the maker's home page through this window's own launcher.
    void goOnline();
    void showLicense();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's controls, named by their objectNames.
    struct Controls {
        QWidget* pnlGraphic = nullptr;
        ClickablePicture* imgLogo = nullptr;
        ClickablePicture* imgAboutIcon = nullptr;
        QLabel* lblTitle = nullptr;
        QLabel* lblVersion = nullptr;
        QLabel* lblCompileDate = nullptr;
        QLabel* lblEdition = nullptr;
        QLabel* lblCopyright = nullptr;
        QLabel* lblRights = nullptr;
        QLabel* lblLegal = nullptr;
        UrlLabel* urlHome = nullptr;
        QPushButton* btnShowLicense = nullptr;
        QPushButton* btnClose = nullptr;
        UrlLabel* urlAboutOnline = nullptr;
    };

    // Fills in the texts, each time the window is about to appear.
    void fillTexts();
    void fitLegalLine();

    Shell& m_shell;
    Controls m_ui;
    Setup m_setup;
};

} // namespace hw
