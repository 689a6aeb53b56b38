#include "UrlLabel.h"

#include "Contrast.h"
#include "Shell.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace hw {

namespace {
const QColor LinkColor(0, 0, 255);
const QColor HotColor(255, 0, 0);
} // namespace

UrlLabel::UrlLabel(Shell& shell, QWidget* parent) : QLabel(parent), shell_(shell) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    applyColour();
    hotCheck_.setInterval(HotCheckInterval);
    connect(&hotCheck_, &QTimer::timeout, this, &UrlLabel::checkHot);
}

void UrlLabel::setUrl(const QString& url) {
    url_ = url;
}

QString UrlLabel::url() const {
    return url_;
}

bool UrlLabel::launch() {
    if (url_.isEmpty())
        return false;
    // The beep is for any failure to open: at once, or when the launcher gives up later.
    if (shell_.openWatched(url_, [] { systemBeep(); }))
        return true;
    systemBeep();
    return false;
}

bool UrlLabel::isHot() const {
    return hot_;
}

void UrlLabel::setHot(bool hot) {
    if (hot == hot_)
        return;
    hot_ = hot;
    applyColour();
    if (hot)
        hotCheck_.start();
    else
        hotCheck_.stop();
}

void UrlLabel::applyColour() {
    // Blue and red as drawn for a light window; on a dark one, lighter shades of them.
    const QColor colour = readableOn(hot_ ? HotColor : LinkColor, backgroundBehind(this));
    if (palette().color(QPalette::WindowText) == colour)
        return;
    // Only the text colour is the label's own; the rest follows its parent.
    QPalette p;
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void UrlLabel::checkHot() {
    // Leave events go missing under popups and modal boxes, so the label looks for itself.
    const bool inside =
        isVisible() && underMouse() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (!inside)
        setHot(false);
}

void UrlLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    setHot(true);
}

void UrlLabel::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes back here and makes the click.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    QPointer<UrlLabel> self(this);
    emit clicked();
    if (self)
        launch();
}

void UrlLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The caller picks the font; the link look keeps its underline.
    if (event->type() == QEvent::FontChange && !font().underline()) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyColour();
}

} // namespace hw
