#include "PaperChoice.h"

#include "FileQuestion.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace hw {

namespace {

// The papers offered, in the order of the choice box.
constexpr std::array<QPageSize::PageSizeId, 2> Papers = {QPageSize::Letter, QPageSize::A4};

// The countries whose paper is Letter, as the Unicode locale data lists them.
constexpr std::array<QLocale::Territory, 14> LetterTerritories = {
    QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Belize,
    QLocale::Chile,        QLocale::Colombia,   QLocale::CostaRica, QLocale::ElSalvador,
    QLocale::Guatemala,    QLocale::Nicaragua,  QLocale::Panama,    QLocale::PuertoRico,
    QLocale::Venezuela,    QLocale::Philippines};

} // namespace

QPageSize::PageSizeId PaperChoice::forLocale(const QLocale& locale) {
    return std::find(LetterTerritories.begin(), LetterTerritories.end(), locale.territory()) !=
                   LetterTerritories.end()
               ? QPageSize::Letter
               : QPageSize::A4;
}

QString PaperChoice::caption(QPageSize::PageSizeId paper) {
    return paper == QPageSize::Letter ? tr("Letter (8.5 \u00D7 11 in)")
                                      : tr("A4 (210 \u00D7 297 mm)");
}

QString PaperChoice::keyword(QPageSize::PageSizeId paper) {
    return paper == QPageSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4");
}

std::optional<QPageSize::PageSizeId> PaperChoice::fromKeyword(const QString& keyword) {
    for (QPageSize::PageSizeId paper : Papers)
        if (keyword.trimmed().compare(PaperChoice::keyword(paper), Qt::CaseInsensitive) == 0)
            return paper;
    return std::nullopt;
}

QPageSize::PageSizeId PaperChoice::paper() const {
    return m_picked.value_or(forLocale(QLocale()));
}

void PaperChoice::pick(QPageSize::PageSizeId paper) {
    m_picked = paper;
}

QString PaperChoice::askToSave(QWidget* parent, const QString& caption, const QString& path,
                               const QString& filter) {
    FileQuestion::Choice choice;
    choice.Label = tr("&Paper size:");
    choice.ObjectName = QString::fromLatin1(BoxName);
    for (QPageSize::PageSizeId paper : Papers)
        choice.Options << PaperChoice::caption(paper);
    const QPageSize::PageSizeId proposed = paper();
    choice.Selected = int(std::find(Papers.begin(), Papers.end(), proposed) - Papers.begin());
    const QString answer = FileQuestion::askToSave(parent, caption, path, filter, choice);
    // Keeping the locale's paper picks nothing, so that it goes on following the locale;
    // cancelling picks nothing either.
    const QPageSize::PageSizeId chosen =
        Papers[std::size_t(std::clamp(choice.Selected, 0, int(Papers.size()) - 1))];
    if (!answer.isEmpty() && (picked() || chosen != proposed))
        pick(chosen);
    return answer;
}

} // namespace hw
