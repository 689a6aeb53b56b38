#include "NumericField.h"

#include "MessageBox.h"
#include "NumericFieldAccessible.h"
#include "PictureMask.h"
#include "Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hw {

// How the field behaves, where the mask alone does not say:
// - The text is the value formatted through the mask without leading blanks, right-aligned.
//   A negative value shows its minus sign before the currency sign ("-$1,234.50").
// - A value wider than the mask is shown in full ("$12,345,678.00" in "$#,###,###.##"), so no
//   value is ever silently changed; it reads back unchanged and is still valid. Decimals beyond
//   the mask are rounded for display only. A value that is not finite shows as an empty field.
// - Text wider than the field is drawn in a smaller font that fits, and the tooltip holds it
//   whole. Text too wide even for the smallest readable font shows its start in the usual font,
//   the cut marked with an ellipsis while the field is not being edited; no number ever shows
//   without its first digits.
// - A blank stands in a digit position for no digit: typed over a digit it clears it, and
//   reading skips it, in the decimals too. It takes a place of the mask like a digit.
// - Typing overwrites the character under the caret (Insert switches to inserting); currency
//   and thousands signs are stepped over. A digit typed at the decimal point or at the end is
//   inserted. The decimal point key jumps behind an existing point. A minus sign is taken only
//   before the first digit. Backspace and Delete step over the currency sign, the separators
//   and the decimal point, so a deletion never moves the point. A keystroke that would give
//   the integer part or the decimals more places than the mask has (unless they had more
//   already) or that the mask does not accept is refused with the default beep.
// - Every other way in goes through the same check, and is refused whole, with the beep,
//   leaving the field as it was: an input method's text is typed as keys are; pasted text
//   (Ctrl+V, Shift+Insert, the context menu, the middle button's selection) and dropped text
//   must read as a number once the currency sign, separators and blanks in them are dropped;
//   cutting or deleting a selection must leave a text the mask can hold, as must any other
//   editing key. Undo and redo only go back to texts the field has held.
// - Empty text, or text with separators but no digits, reads as 0. Thousands separators are
//   not checked for placement when reading; the text is tidied through the mask when a valid
//   value is left.
// - Entered with Tab (or a shortcut) the whole text is selected.
// - On leaving: a valid text is redisplayed through the mask, then exited() is emitted; an
//   invalid one keeps its text, and after exited() (even if a handler threw) the focus is put
//   back and the error box is shown once. While such a report is pending, no field treats the
//   focus moves it causes as a leave, so two invalid fields cannot bounce the focus between
//   them. Focus lost to another window, a popup menu or the menu bar is not a leave.

namespace {

constexpr double RealLimit = 1.7e308;
// Below this a number can no longer be read.
constexpr int MinimumPixelSize = 6;
// QLineEdit's own space on either side of its text.
constexpr int LineEditMargin = 2;

// The caret of a picture field is drawn by the field itself (a block while overwriting), so
// the line edit's own thin caret is switched off.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPointer<NumericField>& reportingField() {
    static QPointer<NumericField> field;
    return field;
}

// Room to the right of the text for a block caret behind its last character.
int caretRoom(const QFontMetrics& metrics) {
    return std::max(0, metrics.horizontalAdvance(u'0') - 2);
}

} // namespace

struct NumericField::Private {
    PictureMask mask;
    double minimum = -RealLimit;
    double maximum = RealLimit;
    bool caretOn = true;
    QTimer blink;
    // Set while the menu bar holds the focus that this field gave it.
    QMetaObject::Connection menuBarWatch;

    // The font the field's owner gave it (or that it inherits), which a wide text shrinks.
    QFont ownerFont;
    bool ownerFontSet = false;
    bool fitting = false;
    bool shrunk = false;
    // The text does not fit even at the smallest size.
    bool overflow = false;
    // The tooltip the field set itself; one set by the owner is left alone.
    QString fitTip;
};

NumericField::NumericField(QWidget* parent) : QLineEdit(parent), d(new Private) {
    NumericFieldAccessible::install();
    auto* style = new NoCaretStyle;
    style->setParent(this);
    setStyle(style);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    d->blink.setParent(this);
    connect(&d->blink, &QTimer::timeout, this, [this] {
        d->caretOn = !d->caretOn;
        update();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &NumericField::restartCaretBlink);
    connect(this, &QLineEdit::selectionChanged, this, &NumericField::restartCaretBlink);
    connect(this, &QLineEdit::textChanged, this, &NumericField::fitText);
    d->mask.refreshLocale();
    d->ownerFont = font();
    setPictureMask(QStringLiteral("$#,###,###.##"));
    setAsFloat(0);
    changeEvent(nullptr);
}

NumericField::~NumericField() {
    delete d;
}

void NumericField::setPictureMask(const QString& mask) {
    d->mask.setMask(mask);
    if (d->mask.isInteger()) {
        d->minimum = -32768;
        d->maximum = 32767;
    } else {
        d->minimum = -RealLimit;
        d->maximum = RealLimit;
    }
}

QString NumericField::pictureMask() const {
    return d->mask.mask();
}

bool NumericField::isIntegerField() const {
    return d->mask.isInteger();
}

void NumericField::setRange(double minimum, double maximum) {
    d->minimum = minimum;
    d->maximum = maximum;
}

double NumericField::minimum() const {
    return d->minimum;
}

double NumericField::maximum() const {
    return d->maximum;
}

double NumericField::asFloat() const {
    d->mask.refreshLocale();
    const PictureMask::Reading parsed = d->mask.read(text());
    return parsed.number && std::isfinite(parsed.value) ? parsed.value : 0.0;
}

int32_t NumericField::asInteger() const {
    const double value = std::round(asFloat());
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

QString NumericField::formatValue(double value) const {
    d->mask.refreshLocale();
    return d->mask.format(value);
}

void NumericField::setAsFloat(double value) {
    setText(formatValue(value));
}

void NumericField::setAsInteger(int32_t value) {
    setAsFloat(double(value));
}

NumericField::Validity NumericField::validity() const {
    d->mask.refreshLocale();
    const PictureMask::Reading parsed = d->mask.read(text());
    if (!parsed.number)
        return Validity::NotANumber;
    if (!std::isfinite(parsed.value) || parsed.value < d->minimum || parsed.value > d->maximum)
        return Validity::OutOfRange;
    return Validity::Valid;
}

void NumericField::setOverwriteMode(bool overwrite) {
    d->mask.setOverwrite(overwrite);
    restartCaretBlink();
}

bool NumericField::overwriteMode() const {
    return d->mask.overwrite();
}

PictureMask::Edit NumericField::editState() const {
    PictureMask::Edit state{text(), cursorPosition()};
    if (hasSelectedText()) {
        state.selectionStart = selectionStart();
        state.selectionLength = int(selectedText().size());
    }
    return state;
}

void NumericField::replaceRange(int start, int length, const QString& with, int caretAfter) {
    // Through the line edit's own editing, so that undo and textEdited keep working.
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(start);
    insert(with);
    setCursorPosition(caretAfter);
}

bool NumericField::apply(const std::optional<PictureMask::Edit>& edit) {
    if (!edit || isReadOnly()) {
        systemBeep();
        return false;
    }
    // Only the part that changed is replaced, so undo takes back just that.
    const QString old = text();
    const QString& now = edit->text;
    const int shorter = int(std::min(old.size(), now.size()));
    int prefix = 0;
    while (prefix < shorter && old.at(prefix) == now.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix &&
           old.at(old.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    const int removed = int(old.size()) - prefix - suffix;
    const QString added = now.mid(prefix, now.size() - prefix - suffix);
    if (removed > 0 || !added.isEmpty())
        replaceRange(prefix, removed, added, edit->cursor);
    else
        setCursorPosition(edit->cursor);
    return true;
}

bool NumericField::pasteChecked(QClipboard::Mode mode) {
    d->mask.refreshLocale();
    return apply(d->mask.inserted(editState(), QGuiApplication::clipboard()->text(mode)));
}

bool NumericField::removeSelectionChecked(bool toClipboard) {
    d->mask.refreshLocale();
    if (!hasSelectedText())
        return false;
    const std::optional<PictureMask::Edit> edit = d->mask.removed(editState());
    if (edit && !isReadOnly() && toClipboard)
        copy();
    return apply(edit);
}

void NumericField::deleteCharacter(bool backward) {
    apply(d->mask.deleted(PictureMask::Edit{text(), cursorPosition()}, backward));
}

void NumericField::keyPressEvent(QKeyEvent* event) {
    d->mask.refreshLocale();
    restartCaretBlink();
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteChecked(QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        event->accept();
        removeSelectionChecked(true);
        return;
    }
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier && !isReadOnly()) {
        if (event->key() == Qt::Key_Insert) {
            event->accept();
            setOverwriteMode(!d->mask.overwrite());
            return;
        }
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            event->accept();
            if (hasSelectedText())
                removeSelectionChecked(false);
            else
                deleteCharacter(event->key() == Qt::Key_Backspace);
            return;
        }
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable) {
        event->accept();
        apply(d->mask.typed(editState(), typed, event->modifiers() & Qt::KeypadModifier));
        return;
    }
    // Undo and redo only go back to texts this field has held.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Any other key the line edit edits with (deleting words, the rest of the line, ...) is let
    // through and taken back when what it leaves does not fit.
    const PictureMask::Edit before = editState();
    QLineEdit::keyPressEvent(event);
    if (text() == before.text || d->mask.acceptableEdit(before.text, text()))
        return;
    setText(before.text);
    if (before.hasSelection())
        setSelection(before.selectionStart, before.selectionLength);
    else
        setCursorPosition(before.cursor);
    systemBeep();
}

void NumericField::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || (event->commitString().isEmpty() && event->replacementLength() <= 0)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    d->mask.refreshLocale();
    // The input method's text is typed as keys are; what it replaces counts as selected.
    PictureMask::Edit state = editState();
    if (event->replacementLength() > 0) {
        const int length = int(state.text.size());
        const int from = std::clamp(state.cursor + event->replacementStart(), 0, length);
        state.selectionStart = from;
        state.selectionLength = std::min(event->replacementLength(), length - from);
    }
    apply(event->commitString().isEmpty() ? d->mask.removed(state)
                                          : d->mask.typed(state, event->commitString(), false));
    // What is left is the composition in progress, which the line edit shows as usual.
    QList<QInputMethodEvent::Attribute> attributes;
    for (const QInputMethodEvent::Attribute& a : event->attributes())
        if (a.type != QInputMethodEvent::Selection)
            attributes << a;
    QInputMethodEvent rest(event->preeditString(), attributes);
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void NumericField::contextMenuEvent(QContextMenuEvent* event) {
    // The line edit's own menu, with its editing commands going through the mask.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const auto add = [this, menu](const char* caption, QKeySequence::StandardKey key, bool enabled,
                                  auto run) {
        QString text = QCoreApplication::translate("QLineEdit", caption);
        const QKeySequence shortcut(key);
        if (!shortcut.isEmpty())
            text += u'\t' + shortcut.toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, editable && selection, [this] { removeSelectionChecked(true); });
    add("&Copy", QKeySequence::Copy, selection, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { pasteChecked(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, editable && selection,
        [this] { removeSelectionChecked(false); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        [this] { selectAll(); });
    menu->popup(event->globalPos());
    event->accept();
}

void NumericField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one; through the mask too.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteChecked(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumericField::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    d->mask.refreshLocale();
    const PictureMask::Edit at{text(), cursorPositionAt(event->position().toPoint())};
    if (apply(d->mask.inserted(at, event->mimeData()->text()))) {
        // Copied, never moved: the number is left where it came from.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Ends the line edit's drop caret.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
}

void NumericField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        selectAll();
    restartCaretBlink();
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    d->blink.stop();
    update();
    if (d->overflow)
        setCursorPosition(0);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (reason == Qt::MenuBarFocusReason) {
        // Alt alone hands the focus to the menu bar, which gives it back: no leave. The field
        // is left only if the focus goes on from the menu bar to another control (a click).
        disconnect(d->menuBarWatch);
        d->menuBarWatch =
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                // The menu bar's own menus and other windows are still no leave.
                if (!now || now->window() != window() || qobject_cast<QMenuBar*>(now))
                    return;
                disconnect(d->menuBarWatch);
                if (now != this)
                    leave();
            });
        return;
    }
    leave();
}

void NumericField::leave() {
    // The focus moves of a pending error report are not the user leaving a field.
    if (reportingField())
        return;
    d->mask.refreshLocale();
    if (validity() == Validity::Valid) {
        const QString tidy = d->mask.format(asFloat());
        if (tidy != text())
            setText(tidy);
    }
    // Validation runs even when an exit handler throws, as the error still needs reporting.
    struct ValidateAfterwards {
        QPointer<NumericField> field;
        ~ValidateAfterwards() {
            if (!field || reportingField() || field->validity() == Validity::Valid)
                return;
            reportingField() = field;
            NumericField* target = field;
            QTimer::singleShot(0, target, [target] { target->reportInvalid(); });
        }
    } validateAfterwards{this};
    emit exited();
}

void NumericField::reportInvalid() {
    const Validity validity = this->validity();
    if (validity == Validity::Valid || !isVisible() || !isEnabled()) {
        reportingField() = nullptr;
        return;
    }
    QPointer<NumericField> self(this);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    MessageBox::showOk(window(), MessageBox::applicationTitle(),
                       validity == Validity::NotANumber
                           ? tr("Value is not valid for this field type")
                           : tr("Value is not within required range"),
                       QMessageBox::Critical);
    if (self)
        reportingField() = nullptr;
}

void NumericField::restartCaretBlink() {
    d->caretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        d->blink.start(flash / 2);
    else
        d->blink.stop();
    update();
}

QRect NumericField::textArea(const QFont& font) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int right = caretRoom(QFontMetrics(font));
    return contents.adjusted(LineEditMargin, 0, -LineEditMargin - right, 0);
}

bool NumericField::fitsWidth(const QFont& font, const QString& text) const {
    // As the line edit decides whether to scroll: bearings, the text and one pixel.
    const QFontMetricsF metrics(font);
    const qreal needed = std::max(0.0, -metrics.minLeftBearing()) +
                         std::ceil(metrics.horizontalAdvance(text)) + 1 +
                         std::max(0.0, -metrics.minRightBearing());
    return needed <= textArea(font).width();
}

void NumericField::fitText() {
    if (d->fitting)
        return;
    d->fitting = true;
    const QString shown = text();
    QFont fitted = d->ownerFont;
    const bool fitsAsGiven = fitsWidth(fitted, shown);
    bool fits = fitsAsGiven;
    bool shrink = false;
    const int natural = QFontInfo(d->ownerFont).pixelSize();
    if (!fitsAsGiven && natural > MinimumPixelSize) {
        // Straight to the size the width suggests, then down until it fits.
        shrink = true;
        const qreal needed = QFontMetricsF(d->ownerFont).horizontalAdvance(shown);
        const qreal room = textArea(d->ownerFont).width();
        int size = needed > room ? int(natural * room / needed) : natural - 1;
        size = std::clamp(size, MinimumPixelSize, natural - 1);
        for (;; --size) {
            fitted.setPixelSize(size);
            fits = fitsWidth(fitted, shown);
            if (fits || size <= MinimumPixelSize)
                break;
        }
        // Past reading in any size: its start in the usual size, the cut marked, is more use.
        if (!fits) {
            shrink = false;
            fitted = d->ownerFont;
        }
    }
    if (shrink) {
        if (!d->shrunk || font() != fitted)
            setFont(fitted);
    } else if (d->shrunk) {
        setFont(d->ownerFontSet ? d->ownerFont : QFont());
    }
    d->shrunk = shrink;
    d->overflow = !fits;
    const QString tip = fitsAsGiven ? QString() : shown;
    if (toolTip() == d->fitTip) {
        setToolTip(tip);
        d->fitTip = tip;
    }
    // Seen from its start, when it cannot be seen whole.
    if (d->overflow && !hasFocus())
        setCursorPosition(0);
    d->fitting = false;
}

void NumericField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    if (d->overflow && !hasFocus()) {
        // Drawn again from its start and cut at a whole character, marked with an ellipsis, so
        // no one takes the part shown for the whole. The line edit draws up to its own margin
        // beyond the text area.
        const QRect area = textArea(font()).adjusted(0, 0, LineEditMargin, 0);
        painter.fillRect(area, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
    if (!hasFocus() || !d->caretOn || hasSelectedText() || isReadOnly())
        return;
    // The line edit reports the caret inside a rectangle widened by 5 pixels on the left.
    const QRect around = cursorRect();
    const int x = around.left() + 5;
    const QFontMetrics metrics = fontMetrics();
    int width = 1;
    if (d->mask.overwrite()) {
        const QString t = text();
        const int at = cursorPosition();
        width =
            at < t.size() ? metrics.horizontalAdvance(t.at(at)) : metrics.horizontalAdvance(u'0');
    }
    const QRect caret(x, around.top(), std::max(width, 1), around.height() - 1);
    if (d->mask.overwrite()) {
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(caret, Qt::white);
    } else {
        painter.fillRect(caret, palette().color(QPalette::Text));
    }
}

void NumericField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void NumericField::changeEvent(QEvent* event) {
    if (event)
        QLineEdit::changeEvent(event);
    if (!event || event->type() == QEvent::FontChange) {
        // Room for a block caret behind the last character of right-aligned text.
        setTextMargins(0, 0, caretRoom(fontMetrics()), 0);
        // A font from the owner, not one the field shrank to.
        if (!d->fitting) {
            d->ownerFont = font();
            d->ownerFontSet = testAttribute(Qt::WA_SetFont);
            d->shrunk = false;
            fitText();
        }
    } else if (event->type() == QEvent::StyleChange) {
        fitText();
    }
}

} // namespace hw
