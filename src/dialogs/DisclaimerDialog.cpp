#include "DisclaimerDialog.h"

#include "HtmlLabel.h"

#include <QFont>
#include <QIcon>
#include <QToolButton>

namespace hw {

// Laid out in pixels for 96 dpi on purpose: the window is not scaled for other settings.
DisclaimerDialog::DisclaimerDialog(Shell& shell, const std::function<void(QWidget*)>& place,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmDisclaim"));
    // Closing frees the window; the release that the opener requests then finds it gone.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Disclaimer"));
    setFixedSize(338, 133);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    windowPalette.setColor(QPalette::WindowText, windowPalette.color(QPalette::ButtonText));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    auto* text = new HtmlLabel(shell, this);
    text->setObjectName(QStringLiteral("HTMLabel1"));
    text->setGeometry(4, 7, 330, 82);
    text->setBackgroundColor(windowPalette.color(QPalette::Window));
    text->setHtml(tr(
        "<P align=\"center\">Though effort was made to ensure the accuracy of these calculations, "
        "<b>there is NO WARRANTY,  express or implied, for the accuracy or applicability of this "
        "information to your particular financial question.</b>  Consult your financial advisor "
        "before making any financial decision.</P>"));

    auto* btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFocusPolicy(Qt::NoFocus);
    btnClose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnClose->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    btnClose->setIconSize(QSize(16, 16));
    btnClose->setText(tr(" &OK"));
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPixelSize(11);
    btnClose->setFont(sansSerif);
    btnClose->setGeometry(251, 100, 76, 24);
    // A longer translation of the caption widens the button to the left.
    if (const int wanted = btnClose->sizeHint().width(); wanted > btnClose->width())
        btnClose->setGeometry(btnClose->geometry().right() + 1 - wanted, 100, wanted, 24);
    // Short part "Close", long part " Close Disclaimer": only the long part is ever shown, in the
    // main window's status bar, since this window shows no tooltips.
    btnClose->setStatusTip(tr(" Close Disclaimer"));
    connect(btnClose, &QToolButton::clicked, this, &QDialog::close);

    if (place)
        place(this);
}

} // namespace hw
