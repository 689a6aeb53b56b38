#include "HintWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace hw {

namespace {

constexpr int Padding = 3;
constexpr int Radius = 4;
const QPoint BelowCursor(2, 20);

// The window that shows one hint.
class HintPopup : public QWidget {
public:
    HintPopup() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("HintWindow"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setPalette(QToolTip::palette());
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        setFont(f);
    }

    void setHintText(const QString& text) {
        text_ = text;
        const QRect bounds =
            fontMetrics().boundingRect(QRect(0, 0, HintWindow::MaxWidth - 2 * Padding - 2, 100000),
                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        resize(bounds.width() + 2 * Padding + 2, bounds.height() + 2 * Padding);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), Radius, Radius);
        setMask(QRegion(outline.toFillPolygon().toPolygon()));
        update();
    }

    QString hintText() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::ToolTipText));
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
        painter.drawText(rect().adjusted(Padding + 1, Padding, -Padding - 1, -Padding),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
    }

private:
    QString text_;
};

QPointer<HintWindow>& theInstance() {
    static QPointer<HintWindow> instance;
    return instance;
}

} // namespace

struct HintWindow::Private {
    int pause = 400;
    int hidePause = 4000;
    QTimer showTimer;
    QTimer hideTimer;
    HintPopup* popup = nullptr;
    QPoint lastGlobal;
    bool hasPosition = false;
    QPointer<QWidget> shownFor;
    QString shownText;
    QPointer<QWidget> expiredFor;
    QMetaObject::Connection shownForGone;

    HintPopup* ensurePopup() {
        if (!popup)
            popup = new HintPopup;
        return popup;
    }

    // The widget under the point that has a hint: the widget itself or its nearest parent
    // within the same window.
    // What w says of the point under the mouse: an item view's item or header section its own
    // hint, from the model, as Qt's tooltips would show it; any other widget its tooltip.
    static QString hintAt(QWidget* w, const QPoint& global) {
        auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
        if (view && view->viewport() == w && view->model()) {
            const QPoint at = w->mapFromGlobal(global);
            QVariant hint;
            if (auto* header = qobject_cast<QHeaderView*>(view)) {
                const int section = header->logicalIndexAt(at);
                if (section >= 0)
                    hint =
                        view->model()->headerData(section, header->orientation(), Qt::ToolTipRole);
            } else if (const QModelIndex index = view->indexAt(at); index.isValid()) {
                hint = index.data(Qt::ToolTipRole);
            }
            if (const QString text = hint.toString(); !text.isEmpty())
                return text;
        }
        return w->toolTip();
    }

    QWidget* targetAt(const QPoint& global) const {
        QWidget* w = QApplication::widgetAt(global);
        while (w) {
            if (w == popup)
                return nullptr;
            if (!hintAt(w, global).isEmpty())
                return w;
            if (w->isWindow())
                return nullptr;
            w = w->parentWidget();
        }
        return nullptr;
    }
};

HintWindow::HintWindow(QObject* parent) : QObject(parent), d(new Private) {
    d->showTimer.setSingleShot(true);
    d->hideTimer.setSingleShot(true);
    connect(&d->showTimer, &QTimer::timeout, this, &HintWindow::showPending);
    connect(&d->hideTimer, &QTimer::timeout, this, [this] {
        d->expiredFor = d->shownFor;
        hideHint();
    });
}

HintWindow::~HintWindow() {
    // After the application object is gone no widget may be deleted any more.
    if (QCoreApplication::instance())
        delete d->popup;
    delete d;
}

HintWindow* HintWindow::install(QApplication* app) {
    QPointer<HintWindow>& instance = theInstance();
    if (!instance && app) {
        instance = new HintWindow(app);
        app->installEventFilter(instance);
        connect(app, &QCoreApplication::aboutToQuit, instance, [] {
            if (HintWindow* w = theInstance())
                w->deleteLater();
        });
    }
    return instance;
}

HintWindow* HintWindow::instance() {
    return theInstance();
}

void HintWindow::setHintPause(int ms) {
    d->pause = std::max(0, ms);
}

int HintWindow::hintPause() const {
    return d->pause;
}

void HintWindow::setHintHidePause(int ms) {
    d->hidePause = std::max(0, ms);
}

int HintWindow::hintHidePause() const {
    return d->hidePause;
}

QWidget* HintWindow::visibleHint() const {
    return d->popup && d->popup->isVisible() ? d->popup : nullptr;
}

QString HintWindow::visibleHintText() const {
    return visibleHint() ? d->popup->hintText() : QString();
}

QWidget* HintWindow::hintedWidget() const {
    return visibleHint() ? d->shownFor.data() : nullptr;
}

void HintWindow::hideHint() {
    d->hideTimer.stop();
    disconnect(d->shownForGone);
    if (d->popup)
        d->popup->hide();
    d->shownFor = nullptr;
}

void HintWindow::mouseMovedTo(const QPoint& global) {
    if (d->hasPosition && global == d->lastGlobal)
        return;
    d->hasPosition = true;
    d->lastGlobal = global;
    QWidget* target = d->targetAt(global);
    if (target != d->expiredFor)
        d->expiredFor = nullptr;
    if (visibleHint()) {
        // Within a widget whose parts have hints of their own, another part is another hint.
        if (target && target == d->shownFor && d->hintAt(target, global) == d->shownText)
            return;
        hideHint();
    }
    if (target && target != d->expiredFor)
        d->showTimer.start(d->pause);
    else
        d->showTimer.stop();
}

void HintWindow::showPending() {
    if (!d->hasPosition)
        return;
    QWidget* target = d->targetAt(d->lastGlobal);
    if (!target || target == d->expiredFor)
        return;
    if (!target->isActiveWindow() && !target->testAttribute(Qt::WA_AlwaysShowToolTips))
        return;
    HintPopup* popup = d->ensurePopup();
    d->shownText = d->hintAt(target, d->lastGlobal);
    popup->setHintText(d->shownText);
    QPoint at = d->lastGlobal + BelowCursor;
    if (const QScreen* screen = QGuiApplication::screenAt(d->lastGlobal)) {
        const QRect area = screen->availableGeometry();
        if (at.x() + popup->width() > area.right())
            at.setX(std::max(area.left(), area.right() - popup->width()));
        if (at.y() + popup->height() > area.bottom())
            at.setY(d->lastGlobal.y() - popup->height() - 2);
    }
    popup->move(at);
    popup->show();
    popup->raise();
    d->shownFor = target;
    // A hint must not outlive its widget.
    disconnect(d->shownForGone);
    d->shownForGone = connect(target, &QObject::destroyed, this, &HintWindow::hideHint);
    d->hideTimer.start(d->hidePause);
}

bool HintWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt's own tooltip never shows; this window takes its place.
        return true;
    case QEvent::MouseMove:
        // Moves reach the window even over widgets that do not track the mouse.
        if (watched->isWindowType() || watched->isWidgetType())
            mouseMovedTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        d->showTimer.stop();
        if (visibleHint()) {
            d->expiredFor = d->shownFor;
            hideHint();
        }
        break;
    case QEvent::Leave:
        if (watched->isWindowType() && watched != (d->popup ? d->popup->windowHandle() : nullptr)) {
            d->showTimer.stop();
            hideHint();
            d->hasPosition = false;
        }
        break;
    case QEvent::Hide:
        if (watched == d->shownFor)
            hideHint();
        break;
    case QEvent::ApplicationDeactivate:
        d->showTimer.stop();
        hideHint();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hw
