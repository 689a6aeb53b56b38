#pragma once

#include <QAccessibleWidget>

class QWidget;

namespace hw {

class NumericField;

// What a screen reader sees of a numeric field: an entry named by its label, whose text is
// the value as shown. A field that shows a computed result is announced as read-only, though a
// click can still type into it; the next comparison overwrites what was typed. Text that an
// assistive tool inserts goes through the field's mask exactly as typed text does.
class NumericFieldAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit NumericFieldAccessible(NumericField* field);

    // Makes every numeric field use this interface; called by the field itself.
    static void install();
    // Marks a field as showing a computed result.
    static void setResultField(QWidget* field, bool result);
    static bool isResultField(const QWidget* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    NumericField* field() const;
    bool editable() const;
    // The left edge of each character and the right edge of the last, in field coordinates.
    QList<int> characterEdges() const;
};

} // namespace hw
