#include "PromotionPage.h"

#include "ClickablePicture.h"
#include "HtmlLabel.h"
#include "MakerSettings.h"
#include "Version.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace hw {

namespace {

QString plotmereLink(const char* query) {
    return QLatin1String(maker::PlotmereHomePage) + QLatin1String(query);
}

// The title link and the body links carry different referral queries, so the maker can tell
// which of them was followed.
constexpr const char* TitleQuery = "?ref=HWSE" HEARTHWISE_VERSION_DIGITS;
constexpr const char* BodyQuery = "?ref=Hearthwise" HEARTHWISE_VERSION_DIGITS;

} // namespace

PromotionPage::PromotionPage(QWidget* page, double scale, Shell& shell) : QObject(page) {
    const auto px = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };

    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(px(3), px(3), px(647), px(347));
    // Filled with the palette's base colour, so that it follows a change of palette.
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);

    const auto addLabel = [&](const char* name, int x, int y, int w, int h, const QString& html) {
        auto* label = new HtmlLabel(shell, panel);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(px(x), px(y), px(w), px(h));
        label->setHtml(html);
        return label;
    };
    addLabel("HTMLabel3", 10, 12, 207, 20, titleHtml());
    addLabel("HTMLabel2", 10, 40, 368, 177, bodyHtml());

    // The screenshot keeps its picture's own size.
    m_screenshot = new ClickablePicture(QStringLiteral(":/images/plotmere.png"), QSize(250, 181),
                                        panel, QStringLiteral(":/source/plotmere.svg"));
    m_screenshot->setObjectName(QStringLiteral("imgScreenShot"));
    m_screenshot->move(px(383), px(12));
    m_screenshot->setToolTip(tr("Click to go online and learn more about Plotmere"));
    connect(m_screenshot, &ClickablePicture::mouseMoved, this,
            &PromotionPage::showHandOverScreenshot);
    // Tab reaches the screenshot, and Space or Enter opens its page as a click does.
    m_screenshot->setFocusPolicy(Qt::TabFocus);
    m_screenshot->setAccessibleName(tr("Screenshot of Plotmere"));
    m_screenshot->setAccessibleDescription(m_screenshot->toolTip());
    connect(m_screenshot, &ClickablePicture::clicked, this, &PromotionPage::screenshotClicked);

    addLabel("HTMLabel1", 10, 219, 629, 76, extrasHtml());
}

QString PromotionPage::tabCaption() {
    return tr("Try Plotmere and discover \"Property Math Made Easy\"");
}

QString PromotionPage::titleHtml() {
    return tr("<p><font size=2><b><a href=\"%1\">Plotmere</a></b><br></font></p>")
        .arg(plotmereLink(TitleQuery));
}

QString PromotionPage::bodyHtml() {
    const QString link = plotmereLink(BodyQuery);
    return tr("<p><font size=2>For just $29.95, the financial calculators of "
              "<a href=\"%1\">Plotmere</a> let you play with your own numbers whenever you "
              "consider buying or selling real estate.<br></font></p>"
              "<p><font size=2>Plotmere, also $29.95, is a comprehensive real estate and "
              "mortgage calculator.<br></font></p>"
              "<p><font size=2><i><a href=\"%1\">Plotmere</a> makes the arithmetic of every "
              "property deal easy.</i><br></font></p>")
        .arg(link);
}

QString PromotionPage::extrasHtml() {
    return tr("<p><font size=2><a href=\"%1\">Plotmere</a> also comes with a metric conversion "
              "table, sample letters and notices, the <i>Home Inspection Checklist</i>, the "
              "<i>Moving Day Planner</i> and the <i>Offer Worksheet</i>, an amortization "
              "conversion chart, and tips for home buyers and sellers.<br></font></p>")
        .arg(plotmereLink(BodyQuery));
}

// The hand pointer appears from the first movement over the picture on.
void PromotionPage::showHandOverScreenshot() {
    m_screenshot->setCursor(Qt::PointingHandCursor);
}

} // namespace hw
