#include "Accessibility.h"

#include "HtmlLabel.h"
#include "StatusBar.h"
#include "StatusBarAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

namespace hw {

namespace {

constexpr const char* ChartProperty = "hwChart";

// An HTML label reads as static text: its name is what it shows, without the markup.
class HtmlLabelAccessible : public QAccessibleWidget {
public:
    explicit HtmlLabelAccessible(HtmlLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return plainText();
        if (type == QAccessible::Value)
            return plainText();
        return QAccessibleWidget::text(type);
    }

private:
    QString plainText() const {
        const QString html = static_cast<HtmlLabel*>(widget())->html();
        return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* label = qobject_cast<HtmlLabel*>(object))
        return new HtmlLabelAccessible(label);
    if (auto* bar = qobject_cast<StatusBar*>(object))
        return new StatusBarAccessible(bar);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(ChartProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Chart);
    return nullptr;
}

// The caption of the label whose buddy `widget` is, if any.
QString buddyCaption(const QWidget* widget) {
    if (!widget->parentWidget())
        return QString();
    for (const QLabel* label : widget->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == widget)
            return label->text();
    }
    return QString();
}

// The label that stands just left of `widget` on its row, as forms place them.
QLabel* labelBeside(QWidget* widget) {
    if (!widget->parentWidget())
        return nullptr;
    const QRect at = widget->geometry();
    QLabel* nearest = nullptr;
    for (QLabel* label :
         widget->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect l = label->geometry();
        const bool sameRow = l.top() < at.bottom() && l.bottom() > at.top();
        if (!sameRow || l.right() > at.left() || label->text().isEmpty() || label->buddy())
            continue;
        if (!nearest || l.right() > nearest->geometry().right())
            nearest = label;
    }
    return nearest;
}

QString nameOf(QWidget* widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    QString caption = buddyCaption(widget);
    if (caption.isEmpty()) {
        // A label that stands beside a control names it; made its buddy, it is also the label
        // that screen readers relate to it.
        if (QLabel* label = labelBeside(widget)) {
            // A buddy would show an ampersand of the caption as an access key instead.
            if (!label->text().contains(QLatin1Char('&')))
                label->setBuddy(widget);
            caption = label->text();
        }
    }
    return Accessibility::nameFromCaption(caption);
}

} // namespace

void Accessibility::install() {
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void Accessibility::makeChart(QWidget* widget, const QString& name) {
    install();
    widget->setProperty(ChartProperty, true);
    widget->setAccessibleName(name);
}

void Accessibility::describe(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::textChanged(QWidget* widget) {
    if (!widget->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::nameInnerParts(QWidget* root) {
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        const QString name = nameOf(combo);
        if (name.isEmpty())
            continue;
        if (combo->view() && combo->view()->accessibleName().isEmpty())
            combo->view()->setAccessibleName(name);
        if (combo->lineEdit() && combo->lineEdit()->accessibleName().isEmpty())
            combo->lineEdit()->setAccessibleName(name);
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // The clear button and any other action shown inside the field.
        for (QToolButton* button : edit->findChildren<QToolButton*>()) {
            if (!button->accessibleName().isEmpty())
                continue;
            const QAction* action = button->defaultAction();
            QString name = action ? nameFromCaption(action->text()) : QString();
            if (name.isEmpty() && edit->isClearButtonEnabled())
                name = QCoreApplication::translate("hw::Accessibility", "Clear");
            button->setAccessibleName(name);
        }
    }
}

QString Accessibility::nameFromCaption(const QString& caption) {
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // "&&" shows one ampersand; a single one marks the access key.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                name += caption[++i];
            continue;
        }
        name += caption[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace hw
