#include "PictureMask.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace hw;

// The bytes are text typed, pasted or dropped into a numeric field. The first byte picks the
// mask, the locale, the overwrite mode and where the caret and selection stand; the rest is the
// text, as UTF-8. The engine reads it, types it and pastes it into a field's formatted value;
// then: a number read formats and reads back to the same text, every accepted edit leaves a text
// the mask accepts after the one before, and every caret stays within its text.

namespace {

void expect(bool condition, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_widgets_picturemask: expectation on line %d failed\n", line);
    std::abort();
}
#define CHECK(condition) expect((condition), __LINE__)

const char* const Masks[] = {"$#,###,###.##", "iiiiii", "##.###", "#,##,###", "iii", "###."};
const char* const Locales[] = {"C", "de_DE", "fr_FR", "ar_EG"};

void checkEdit(const PictureMask& mask, const QString& before,
               const std::optional<PictureMask::Edit>& edit) {
    if (!edit)
        return;
    CHECK(edit->cursor >= 0 && edit->cursor <= edit->text.size());
    CHECK(edit->text == before || mask.acceptableEdit(before, edit->text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    QLocale::setDefault(QLocale(QLatin1String(Locales[(pick >> 4) % 4])));
    PictureMask mask;
    mask.setMask(QLatin1String(Masks[pick % 6]));
    mask.setOverwrite((pick & 0x08) == 0);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const PictureMask::Reading reading = mask.read(text);
    if (reading.number && std::isfinite(reading.value)) {
        const QString shown = mask.format(reading.value);
        const PictureMask::Reading again = mask.read(shown);
        CHECK(again.number);
        CHECK(mask.format(again.value) == shown);
    }

    const QString field = mask.format(1234.5);
    const int caret = int(pick % (field.size() + 1));
    const int selection = (pick & 0x04) ? int(field.size()) - caret : 0;
    const PictureMask::Edit state{field, caret, caret, selection};
    checkEdit(mask, field, mask.typed(state, text, (pick & 0x02) != 0));
    const std::optional<PictureMask::Edit> pasted = mask.inserted(state, text);
    checkEdit(mask, field, pasted);
    if (pasted)
        CHECK(mask.read(pasted->text).number);
    checkEdit(mask, field, mask.deleted(PictureMask::Edit{field, caret}, true));
    checkEdit(mask, field, mask.deleted(PictureMask::Edit{field, caret}, false));
    if (selection > 0)
        checkEdit(mask, field, mask.removed(state));
    // The text itself as a field's content: deleting in it keeps the caret inside.
    const int at = int(pick % (text.size() + 1));
    const std::optional<PictureMask::Edit> back = mask.deleted(PictureMask::Edit{text, at}, true);
    if (back)
        CHECK(back->cursor >= 0 && back->cursor <= back->text.size());
    return 0;
}
