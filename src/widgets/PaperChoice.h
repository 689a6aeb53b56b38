#pragma once

// The paper the reports are saved on: the locale's (Letter in the countries that use it, A4
// everywhere else) until the user changes it beside the file name, then the one picked for every
// report saved after it. The main window keeps one for both reports, and a paper picked in its
// settings file for the next run.

#include <QCoreApplication>
#include <QPageSize>
#include <QString>

#include <optional>

class QLocale;
class QWidget;

namespace hw {

class PaperChoice {
    Q_DECLARE_TR_FUNCTIONS(hw::PaperChoice)

public:
    // The choice box's objectName in the save question.
    static constexpr const char* BoxName = "cboPaperSize";

    // Letter where the locale's country uses it (the Americas' Letter countries and the
    // Philippines), A4 everywhere else.
    static QPageSize::PageSizeId forLocale(const QLocale& locale);
    // "Letter (8.5 × 11 in)", "A4 (210 × 297 mm)".
    static QString caption(QPageSize::PageSizeId paper);

    // "Letter" or "A4", as the settings file keeps a paper picked; and back, none for any other
    // text (case aside).
    static QString keyword(QPageSize::PageSizeId paper);
    static std::optional<QPageSize::PageSizeId> fromKeyword(const QString& keyword);

    // The paper a report is proposed on: the one last picked, else the default locale's.
    QPageSize::PageSizeId paper() const;
    // Whether the user has picked one, which then holds whatever the locale.
    bool picked() const { return m_picked.has_value(); }
    void pick(QPageSize::PageSizeId paper);

    // Asks where to save a report, with the paper offered beside the file name; the paper picked
    // is kept for the next report. The chosen path, or an empty one when the user cancelled.
    QString askToSave(QWidget* parent, const QString& caption, const QString& path,
                      const QString& filter);

private:
    std::optional<QPageSize::PageSizeId> m_picked;
};

} // namespace hw
