#include "NumericFieldAccessible.h"

#include "NumericField.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace hw {

namespace {

constexpr const char* ResultProperty = "hwResultField";
// QLineEdit's own space on either side of its text.
constexpr int TextMargin = 2;

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* field = qobject_cast<NumericField*>(object))
        return new NumericFieldAccessible(field);
    return nullptr;
}

} // namespace

NumericFieldAccessible::NumericFieldAccessible(NumericField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

void NumericFieldAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void NumericFieldAccessible::setResultField(QWidget* field, bool result) {
    if (field->property(ResultProperty).toBool() == result)
        return;
    field->setProperty(ResultProperty, result);
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(field, changed);
    QAccessible::updateAccessibility(&event);
}

bool NumericFieldAccessible::isResultField(const QWidget* field) {
    return field->property(ResultProperty).toBool();
}

NumericField* NumericFieldAccessible::field() const {
    return static_cast<NumericField*>(widget());
}

bool NumericFieldAccessible::editable() const {
    return !field()->isReadOnly() && !isResultField(field()) && field()->isEnabled();
}

void* NumericFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return editable() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State NumericFieldAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (field()->isReadOnly() || isResultField(field()))
        s.readOnly = true;
    else
        s.editable = true;
    s.selectableText = true;
    if (field()->hasSelectedText())
        s.selected = true;
    return s;
}

QString NumericFieldAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(type);
}

void NumericFieldAccessible::setText(QAccessible::Text type, const QString& text) {
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    if (editable())
        replaceText(0, characterCount(), text);
}

void NumericFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + int(field()->selectedText().size());
}

int NumericFieldAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void NumericFieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void NumericFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        field()->deselect();
}

void NumericFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    startOffset = qBound(0, startOffset, count);
    endOffset = qBound(0, endOffset, count);
    field()->setSelection(startOffset, endOffset - startOffset);
}

int NumericFieldAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void NumericFieldAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(qBound(0, position, characterCount()));
}

QString NumericFieldAccessible::text(int startOffset, int endOffset) const {
    const QString all = field()->text();
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int NumericFieldAccessible::characterCount() const {
    return int(field()->text().size());
}

QList<int> NumericFieldAccessible::characterEdges() const {
    // The text is drawn right-aligned in the field's current font.
    const QFontMetrics metrics(field()->font());
    const QString all = field()->text();
    const int right = field()->contentsRect().right() - TextMargin;
    const int left = right - metrics.horizontalAdvance(all);
    QList<int> edges;
    edges.reserve(all.size() + 1);
    for (qsizetype i = 0; i <= all.size(); ++i)
        edges.append(left + metrics.horizontalAdvance(all.left(i)));
    return edges;
}

QRect NumericFieldAccessible::characterRect(int offset) const {
    const QList<int> edges = characterEdges();
    if (offset < 0 || offset + 1 >= edges.size())
        return QRect();
    const QFontMetrics metrics(field()->font());
    const int top = (field()->height() - metrics.height()) / 2;
    const QRect local(edges[offset], top, edges[offset + 1] - edges[offset], metrics.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int NumericFieldAccessible::offsetAtPoint(const QPoint& point) const {
    const int x = field()->mapFromGlobal(point).x();
    const QList<int> edges = characterEdges();
    for (int i = 0; i + 1 < edges.size(); ++i) {
        if (x >= edges[i] && x < edges[i + 1])
            return i;
    }
    return -1;
}

void NumericFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field shows its whole text; the caret is put where the reader points.
    Q_UNUSED(endIndex);
    setCursorPosition(startIndex);
}

QString NumericFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text: the field has no formatting of its own to report.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void NumericFieldAccessible::deleteText(int startOffset, int endOffset) {
    if (!editable() || endOffset <= startOffset)
        return;
    setSelection(0, startOffset, endOffset);
    // Through the field's own key handling, so that the mask decides as for a keystroke.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(field(), &press);
}

void NumericFieldAccessible::insertText(int offset, const QString& text) {
    if (!editable() || text.isEmpty())
        return;
    const bool overwrite = field()->overwriteMode();
    field()->setOverwriteMode(false);
    setCursorPosition(offset);
    // Committed text is typed as keys are, checked by the mask character by character.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field(), &commit);
    field()->setOverwriteMode(overwrite);
}

void NumericFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    deleteText(startOffset, endOffset);
    insertText(qMin(startOffset, characterCount()), text);
}

} // namespace hw
