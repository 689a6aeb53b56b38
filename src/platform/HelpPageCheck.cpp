#include "HelpPageCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace hw {

namespace {

// Elements Qt never gives children.
bool isEmptyElement(QStringView name) {
    return name == u"img" || name == u"br" || name == u"hr" || name == u"meta";
}

// Elements Qt surely lays out inline; a paragraph closes these when they are open inside an
// earlier paragraph. Anything not listed is taken as a block, which can only count deeper.
bool isInline(QStringView name) {
    static const QStringView names[] = {
        u"a",    u"abbr",   u"b",      u"big", u"cite", u"code", u"del", u"dfn",  u"em",
        u"font", u"i",      u"ins",    u"kbd", u"nobr", u"q",    u"s",   u"samp", u"small",
        u"span", u"strike", u"strong", u"sub", u"sup",  u"tt",   u"u",   u"var"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Follows QTextHtmlParser's tokenizer closely enough that whatever it takes for an element,
// this takes for one too.
class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    // Returns false once the page has more elements or depth than allowed.
    bool run() {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos++] == u'<')
                tag();
            if (int(m_open.size()) > m_deepest)
                m_deepest = int(m_open.size());
            if (m_deepest > HelpPageCheck::MaxDepth || m_elements > HelpPageCheck::MaxElements ||
                m_tablesDeepest > HelpPageCheck::MaxTableDepth ||
                m_cells > HelpPageCheck::MaxTableCells || m_pictures > HelpPageCheck::MaxPictures)
                return false;
        }
        return true;
    }
    int deepest() const { return m_deepest; }
    int elements() const { return m_elements; }
    bool tooManyPictures() const { return m_pictures > HelpPageCheck::MaxPictures; }
    bool tablesTooLarge() const {
        return m_tablesDeepest > HelpPageCheck::MaxTableDepth ||
               m_cells > HelpPageCheck::MaxTableCells;
    }

private:
    bool at(QChar c, qsizetype ahead = 0) const {
        return m_pos + ahead < m_text.size() && m_text[m_pos + ahead] == c;
    }
    void skipSpace() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    void skipPast(QChar c) {
        while (m_pos < m_text.size() && m_text[m_pos++] != c) {
        }
    }
    QString word() {
        QString result;
        if (at(u'"') || at(u'\'')) {
            const QChar quote = m_text[m_pos++];
            while (m_pos < m_text.size() && m_text[m_pos] != quote)
                result += m_text[m_pos++];
            if (m_pos < m_text.size())
                ++m_pos;
            return result;
        }
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'>' || (c == u'/' && at(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                break;
            result += c;
            ++m_pos;
        }
        return result;
    }

    void tag() {
        skipSpace();
        if (at(u'!')) {
            ++m_pos;
            if (at(u'-') && at(u'-', 1)) {
                const qsizetype end = m_text.indexOf(u"-->", m_pos + 2);
                m_pos = end >= 0 ? end + 3 : m_text.size();
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (at(u'/')) {
            ++m_pos;
            const QString name = word().toLower().trimmed();
            skipPast(u'>');
            close(name);
            return;
        }
        const QString name = word().toLower();
        bool closed = false;
        for (;;) {
            skipSpace();
            if (m_pos >= m_text.size() || at(u'>') || at(u'/'))
                break;
            if (word().isEmpty())
                break;
            skipSpace();
            if (at(u'=')) {
                ++m_pos;
                skipSpace();
                word();
            }
        }
        while (m_pos < m_text.size() && m_text[m_pos] != u'>') {
            if (m_text[m_pos] == u'/')
                closed = true;
            ++m_pos;
        }
        if (m_pos < m_text.size())
            ++m_pos;
        // Qt hangs nothing under an element without a name.
        if (name.isEmpty())
            return;
        ++m_elements;
        if (name == u"img")
            ++m_pictures;
        open(name);
        if (closed || isEmptyElement(name))
            m_open.pop_back();
    }

    // Where QTextHtmlParser::resolveParent puts an element: the open elements it stays inside
    // remain, the rest are closed.
    void open(const QString& name) {
        if (name == u"p") {
            // A paragraph closes an earlier one, with the inline elements still open in it.
            qsizetype i = qsizetype(m_open.size()) - 1;
            while (i >= 0 && isInline(m_open[size_t(i)]))
                --i;
            if (i >= 0 && m_open[size_t(i)] == u"p")
                m_open.resize(size_t(i));
        }
        if (name == u"td" || name == u"th") {
            if (find({u"tr"}) < 0) {
                open(QStringLiteral("table"));
                m_open.push_back(QStringLiteral("tr"));
            }
        } else if (name == u"tr") {
            if (find({u"table"}) < 0)
                open(QStringLiteral("table"));
        }
        if (!m_open.empty() && m_open.back() == name && (name == u"p" || name == u"li"))
            m_open.pop_back();
        // Some elements belong only under certain others; Qt moves them up to the nearest.
        if (name == u"td" || name == u"th")
            closeUpTo(find({u"tr"}));
        else if (name == u"tr")
            closeUpTo(find({u"table", u"thead", u"tbody", u"tfoot"}));
        else if (name == u"dd")
            closeUpTo(find({u"dt", u"dl"}));
        else if (name == u"dt")
            closeUpTo(find({u"dl"}));
        else if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption")
            closeUpTo(find({u"table"}));
        else if (name == u"body" && !m_open.empty() && m_open.back() == u"head")
            m_open.pop_back();
        m_open.push_back(name);
        if (name == u"td" || name == u"th")
            ++m_cells;
        if (name == u"table")
            m_tablesDeepest =
                std::max(m_tablesDeepest, int(std::count(m_open.begin(), m_open.end(), name)));
    }

    // The innermost open element with one of the names, or -1.
    qsizetype find(std::initializer_list<QStringView> names) const {
        for (qsizetype i = qsizetype(m_open.size()) - 1; i >= 0; --i) {
            if (std::find(names.begin(), names.end(), m_open[size_t(i)]) != names.end())
                return i;
        }
        return -1;
    }
    // Keeps the open elements up to and including the one at index (none for -1).
    void closeUpTo(qsizetype index) { m_open.resize(size_t(index + 1)); }

    void close(const QString& name) {
        for (qsizetype i = qsizetype(m_open.size()) - 1; i >= 0; --i) {
            if (m_open[size_t(i)] == name) {
                m_open.resize(size_t(i));
                return;
            }
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    std::vector<QString> m_open;
    int m_deepest = 0;
    int m_elements = 0;
    int m_tablesDeepest = 0;
    int m_cells = 0;
    int m_pictures = 0;
};

} // namespace

std::optional<QString> HelpPageCheck::problem(QStringView html) {
    if (html.size() > MaxCharacters)
        return QCoreApplication::translate("hw::HelpPageCheck",
                                           "is larger than any help page can be");
    Scanner scanner(html);
    if (scanner.run())
        return std::nullopt;
    if (scanner.tooManyPictures())
        return QCoreApplication::translate("hw::HelpPageCheck",
                                           "holds more pictures than any help page can");
    if (scanner.tablesTooLarge())
        return QCoreApplication::translate("hw::HelpPageCheck",
                                           "holds tables larger than any help page can");
    if (scanner.elements() > MaxElements)
        return QCoreApplication::translate("hw::HelpPageCheck",
                                           "holds more elements than any help page can");
    return QCoreApplication::translate("hw::HelpPageCheck",
                                       "nests its parts deeper than any help page can");
}

int HelpPageCheck::depth(QStringView html) {
    Scanner scanner(html.first(std::min(html.size(), MaxCharacters)));
    scanner.run();
    return scanner.deepest();
}

} // namespace hw
