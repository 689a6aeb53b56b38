#pragma once

#include "PictureMask.h"

#include <QClipboard>
#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace hw {

// A numeric entry field driven by a picture mask (see PictureMask, which does the formatting,
// reading and editing; the field takes keys, the clipboard, drops and the focus to it).
// (The full editing rules are described in NumericField.cpp's class comment.)
class NumericField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericField(QWidget* parent = nullptr);
    ~NumericField() override;

    // Also resets the range to the default of the mask's kind.
    void setPictureMask(const QString& mask);
    QString pictureMask() const;
    // True for masks of whole numbers ("iiiiii").
    bool isIntegerField() const;

    // Accepted values; an integer field defaults to -32768..32767, a real one to +-1.7e308.
    void setRange(double minimum, double maximum);
    double minimum() const;
    double maximum() const;

    // The value of the text; 0 when the text is empty or does not read as a number. Never
    // shows a message.
    double asFloat() const;
    int32_t asInteger() const;
    // Sets the value and redisplays it through the mask.
    void setAsFloat(double value);
    void setAsInteger(int32_t value);
    // The text setAsFloat() would show for a value.
    QString formatValue(double value) const;

    // Whether the text reads as a number of the field's kind and lies within the range.
    enum class Validity { Valid, NotANumber, OutOfRange };
    Validity validity() const;

    // Typing replaces the character under the caret (the default) or inserts; the Insert key
    // switches between the two.
    void setOverwriteMode(bool overwrite);
    bool overwriteMode() const;

signals:
    // The field lost the focus; emitted before the field validates its text.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Private;
    Private* d;

    PictureMask::Edit editState() const;
    // Makes the edit, or refuses it with the default beep when there is none (the mask refused
    // it) or the field is read-only.
    bool apply(const std::optional<PictureMask::Edit>& edit);
    bool pasteChecked(QClipboard::Mode mode);
    bool removeSelectionChecked(bool toClipboard);
    void deleteCharacter(bool backward);
    void replaceRange(int start, int length, const QString& with, int caretAfter);
    void restartCaretBlink();
    void reportInvalid();
    // Tidies a valid text and emits exited(), as leaving the field does.
    void leave();
    // Where the text is drawn, with the caret's room for that font taken off.
    QRect textArea(const QFont& font) const;
    bool fitsWidth(const QFont& font, const QString& text) const;
    // Shrinks the font until the text fits, and keeps a text that does not fit in the tooltip.
    void fitText();
};

} // namespace hw
