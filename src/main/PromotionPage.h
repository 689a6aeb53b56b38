#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace hw {

class ClickablePicture;
class Shell;

// The notebook page that introduces Plotmere, a companion product. Its HTML labels open their
// own links through the shell; the screenshot's click is left to the main window through
// screenshotClicked().
class PromotionPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls into `page`; `scale` turns 96-dpi pixels into the screen's.
    PromotionPage(QWidget* page, double scale, Shell& shell);

    static QString tabCaption();
    static QString titleHtml();
    static QString bodyHtml();
    static QString extrasHtml();

signals:
    void screenshotClicked();

private:
    void showHandOverScreenshot();

    ClickablePicture* m_screenshot = nullptr;
};

} // namespace hw
