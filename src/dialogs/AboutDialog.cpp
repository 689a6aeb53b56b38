#include "AboutDialog.h"

#include "ClickablePicture.h"
#include "Contrast.h"
#include "Shell.h"
#include "UrlLabel.h"
#include "Version.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <qdrawutil.h>

#include <utility>

namespace hw {

namespace {

// White panel framed by a lowered outer and a raised inner bevel.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

QLabel* addLabel(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& icon, const QRect& geometry, const QString& hint) {
    auto* button = new QPushButton(QIcon(icon), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(16, 16));
    button->setGeometry(geometry);
    // The buttons' hints show only in the main window's status bar, never as tooltips.
    button->setStatusTip(hint);
    return button;
}

} // namespace

// Laid out in pixels for 96 dpi on purpose: the window is not scaled for other settings.
AboutDialog::AboutDialog(Shell& shell, Setup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_shell(shell),
      m_setup(std::move(setup)) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(447, 290);
    QFont tahoma;
    // Where Tahoma is missing, the metric twin of Arial is closer to it than the default sans.
    tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    tahoma.setPixelSize(11);
    setFont(tahoma);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    m_ui.pnlGraphic = new BevelPanel(this);
    m_ui.pnlGraphic->setObjectName(QStringLiteral("pnlGraphic"));
    m_ui.pnlGraphic->setGeometry(8, 9, 431, 76);
    m_ui.imgLogo = new ClickablePicture(QStringLiteral(":/images/logo.png"), QSize(420, 60),
                                        m_ui.pnlGraphic, QStringLiteral(":/source/logo.svg"));
    m_ui.imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_ui.imgLogo->move(5, 6);
    m_ui.imgLogo->setToolTip(tr("Click to visit our web site ..."));
    m_ui.imgLogo->setAccessibleName(tr("Velmora Software logo"));
    m_ui.imgLogo->setAccessibleDescription(tr("Click to visit our web site"));

    m_ui.imgAboutIcon =
        new ClickablePicture(QStringLiteral(":/icons/hearthwise-32.png"), QSize(32, 32), this,
                             QStringLiteral(":/icons/hearthwise.svg"));
    m_ui.imgAboutIcon->setObjectName(QStringLiteral("imgAboutIcon"));
    m_ui.imgAboutIcon->move(15, 122);
    m_ui.imgAboutIcon->setAccessibleName(tr("Hearthwise icon"));
    m_ui.imgAboutIcon->setAccessibleDescription(tr("Click to visit our web site"));

    m_ui.lblTitle = addLabel(this, "lblTitle", 56, 116);
    m_ui.lblVersion = addLabel(this, "lblVersion", 56, 132);
    m_ui.lblCompileDate = addLabel(this, "lblCompileDate", 56, 148);
    m_ui.lblEdition = addLabel(this, "lblEdition", 13, 169);
    m_ui.lblCopyright = addLabel(this, "lblCopyright", 13, 190);
    m_ui.lblRights = addLabel(this, "lblRights", 13, 212);
    m_ui.lblLegal = addLabel(this, "lblLegal", 13, 229);
    m_ui.lblLegal->setText(
        tr("This program is protected by copyright law and international treaties."));
    m_ui.lblLegal->adjustSize();

    m_ui.urlHome = new UrlLabel(m_shell, this);
    m_ui.urlHome->setObjectName(QStringLiteral("urlHome"));
    QFont linkFont = m_ui.urlHome->font();
    linkFont.setPixelSize(13);
    m_ui.urlHome->setFont(linkFont);
    m_ui.urlHome->setGeometry(13, 257, 151, 16);
    // The domain as people type it: without "www." the name fits the label at its size.
    QString host = QUrl(m_setup.homePage).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    m_ui.urlHome->setText(host);
    m_ui.urlHome->setToolTip(tr("Click Here to Visit Our Web Site ..."));

    m_ui.btnShowLicense = addButton(this, "btnShowLicense", tr("Read &License"),
                                    QStringLiteral(":/icons/license.svg"), QRect(196, 252, 103, 26),
                                    tr("Show Software License ..."));
    m_ui.btnClose = addButton(this, "btnClose", tr("&OK"), QStringLiteral(":/icons/ok.svg"),
                              QRect(357, 252, 80, 26), tr("Close About Window"));
    setTabOrder(m_ui.btnClose, m_ui.btnShowLicense);
    m_ui.btnClose->setFocus();

    m_ui.urlAboutOnline = new UrlLabel(m_shell, this);
    m_ui.urlAboutOnline->setObjectName(QStringLiteral("urlAboutOnline"));
    m_ui.urlAboutOnline->setVisible(false);

    // The hand pointer appears from the first movement over each picture on.
    for (ClickablePicture* picture : {m_ui.imgLogo, m_ui.imgAboutIcon}) {
        connect(picture, &ClickablePicture::mouseMoved, this,
                [picture] { picture->setCursor(Qt::PointingHandCursor); });
        connect(picture, &ClickablePicture::clicked, this, &AboutDialog::goOnline);
    }
    connect(m_ui.urlHome, &UrlLabel::clicked, this, &AboutDialog::goOnline);
    connect(m_ui.btnShowLicense, &QPushButton::clicked, this, &AboutDialog::showLicense);
    connect(m_ui.btnClose, &QPushButton::clicked, this, &QDialog::close);

    fillTexts();
    fitLegalLine();
    if (m_setup.place)
        m_setup.place(this);
}

void AboutDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        fillTexts();
    QDialog::showEvent(event);
}

void AboutDialog::fillTexts() {
    setWindowTitle(tr(" About Hearthwise, %1").arg(QStringLiteral(HEARTHWISE_VERSION)));
    m_ui.lblVersion->setText(tr("Version %1").arg(QStringLiteral(HEARTHWISE_VERSION)));
    m_ui.lblCompileDate->setText(tr("Compiled February 14, 2010"));
    m_ui.lblCopyright->setText(QStringLiteral("Copyright \u00A9 2002-2010 Velmora Software"));
    m_ui.lblRights->setText(
        tr("All rights reserved by Velmora Software except as the license grants."));
    QPalette red = m_ui.lblEdition->palette();
    // Red as drawn on the light window; a lighter red where the window is dark.
    red.setColor(QPalette::WindowText, readableOn(Qt::red, palette().color(QPalette::Window)));
    m_ui.lblEdition->setPalette(red);
    m_ui.lblEdition->setText(tr("Freeware Version"));
    m_ui.lblTitle->setText(QStringLiteral("Hearthwise"));
    for (QLabel* label : {m_ui.lblVersion, m_ui.lblCompileDate, m_ui.lblCopyright, m_ui.lblRights,
                          m_ui.lblEdition, m_ui.lblTitle})
        label->adjustSize();
}

// The window is laid out for the English line; a longer translation wraps under itself, and
// the window grows by the lines it adds, the row of buttons moving down with it.
void AboutDialog::fitLegalLine() {
    QLabel* legal = m_ui.lblLegal;
    const int room = width() - legal->x() - legal->x();
    if (legal->width() <= room)
        return;
    const int oneLine = legal->height();
    legal->setWordWrap(true);
    legal->setFixedWidth(room);
    legal->setFixedHeight(legal->heightForWidth(room));
    const int extra = legal->height() - oneLine;
    for (QWidget* below :
         {static_cast<QWidget*>(m_ui.urlHome), static_cast<QWidget*>(m_ui.btnShowLicense),
          static_cast<QWidget*>(m_ui.btnClose)})
        below->move(below->x(), below->y() + extra);
    setFixedSize(width(), height() + extra);
}

void AboutDialog::goOnline() {
    if (m_setup.openLink)
        m_setup.openLink(*m_ui.urlAboutOnline, m_setup.homePage + m_setup.referralSuffix);
}

// A missing licence is the shell's affair; the window says nothing of its own.
void AboutDialog::showLicense() {
    m_shell.open(m_setup.programFolder + QStringLiteral("License.txt"));
}

} // namespace hw
