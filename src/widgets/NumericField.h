#pragma once

#include <QLineEdit>

#include <cstdint>

namespace hw {

// A numeric entry field driven by a picture mask:
//   '#' a digit, blank, minus sign or decimal point;  'i' a digit, blank or minus sign;
//   ',' a thousands separator, shown only with digits to its left;
//   '.' the fixed decimal point, the decimals padded with zeros;
//   '$' a floating currency sign just before the leftmost digit.
// The decimal point, thousands separator and currency sign come from QLocale().
// (The full editing rules are described in NumericField.cpp's class comment.)
class NumericField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericField(QWidget* parent = nullptr);

    void setPictureMask(const QString& mask);
    QString pictureMask() const;
    // True for masks of whole numbers ("iiiiii").
    bool isIntegerField() const;

    // Accepted values; an integer field defaults to -32768..32767.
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

    // Whether the text reads as a number of the field's kind and lies within the range.
    enum class Validity { Valid, NotANumber, OutOfRange };
    Validity validity() const;

signals:
    // The field lost the focus; emitted before the field validates its text.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Private;
    Private* d;
};

} // namespace hw
