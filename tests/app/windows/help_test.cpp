// The two help pages of the Help menu: a page that cannot be shown is named in a message; the
// page opened at start-up stays silent whatever happens; what a page puts in quotation marks is
// the program's own text.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "design/design.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/frmMisc.h"
#include "results/windows/frmOptions.h"
#include "support/harness.h"

#include <QAction>
#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {
const QString Assets = QString(CORVANE_ASSETS);
const QString Sources = Assets + "/../src";
const QStringList Pages{"Contents and Index.htm", "Example1.htm"};

QString readPage(const QString& name) {
    QFile file(Assets + "/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// A line break in a page or a message reads as one blank.
QString oneBlank(QString text) {
    static const QRegularExpression blanks("\\s+");
    return text.replace(blanks, " ");
}

// What a reader sees between the quotation marks of a page: tags dropped, entities read; an
// entity this list does not know is kept as written, so that no quote passes by accident.
QString seen(QString html) {
    static const QRegularExpression tag("<[^>]*>");
    html.remove(tag);
    static const QHash<QString, QString> entities{
        {"amp", "&"},        {"lt", "<"},          {"gt", ">"},         {"quot", "\""},
        {"nbsp", " "},       {"hellip", "\u2026"}, {"minus", "\u2212"}, {"sup2", "\u00b2"},
        {"times", "\u00d7"}, {"rsquo", "\u2019"},  {"ldquo", "\u201c"}, {"rdquo", "\u201d"},
        {"lsquo", "\u2018"},
    };
    static const QRegularExpression entity("&([a-z0-9]+);");
    QString out;
    qsizetype at = 0;
    for (auto it = entity.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(at, m.capturedStart() - at);
        out += entities.value(m.captured(1), m.captured(0));
        at = m.capturedEnd();
    }
    return oneBlank(out + html.mid(at));
}

// The texts of the program: every string literal of its sources as the compiler sees it
// (adjacent literals joined, escapes read, comments left out), and a caption's text also as
// shown, without its access-key marks.
class ProgramTexts {
public:
    explicit ProgramTexts(const QString& folder) {
        QDirIterator files(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                literalsOf(QString::fromUtf8(file.readAll()));
        }
    }
    qsizetype size() const { return exact_.size() + templates_.size(); }

    // The quote is one text of the program, or several in a row as the program puts them
    // together; where the program fills in a value (a "%1" of a text, or a number or name put
    // beside it) the page writes the value, another text, or an ellipsis.
    bool composes(const QString& quote) const {
        std::vector<bool> reach(std::size_t(quote.size()) + 1, false);
        reach[0] = true;
        for (qsizetype a = 0; a < quote.size(); ++a)
            if (reach[std::size_t(a)])
                for (qsizetype end : pieceEnds(quote, a))
                    reach[std::size_t(end)] = true;
        return reach.back();
    }

private:
    // Where a piece of the quote that starts at a can end: a text of the program, whose "%1"
    // stands for a simple piece.
    std::vector<qsizetype> pieceEnds(const QString& quote, qsizetype a) const {
        std::vector<qsizetype> ends = simpleEnds(quote, a);
        for (const QStringList& parts : templates_)
            templateEnds(quote, parts, 0, a, ends);
        return ends;
    }
    // A text of the program without a "%1", a number, or the page's ellipsis for what the program
    // fills in.
    std::vector<qsizetype> simpleEnds(const QString& quote, qsizetype a) const {
        std::vector<qsizetype> ends;
        if (a >= quote.size())
            return ends;
        if (quote[a] == QChar(0x2026))
            ends.push_back(a + 1);
        static const QRegularExpression number("\\G ?-?[0-9]+(?:\\.[0-9]+)?");
        const auto n = number.match(quote, a);
        if (n.hasMatch())
            ends.push_back(n.capturedEnd());
        for (qsizetype end = a + 1; end <= quote.size() && end - a <= longest_; ++end)
            if (exact_.contains(quote.mid(a, end - a)))
                ends.push_back(end);
        return ends;
    }
    void templateEnds(const QString& quote, const QStringList& parts, qsizetype part, qsizetype at,
                      std::vector<qsizetype>& ends) const {
        if (!QStringView(quote).mid(at).startsWith(parts[part]))
            return;
        at += parts[part].size();
        if (part + 1 == parts.size()) {
            ends.push_back(at);
            return;
        }
        for (qsizetype filled : simpleEnds(quote, at))
            templateEnds(quote, parts, part + 1, filled, ends);
    }

    void add(const QString& literal) {
        static const QRegularExpression placeholder("%[1-9][0-9]?");
        const QString text = oneBlank(literal);
        if (text.isEmpty())
            return;
        if (!text.contains(placeholder)) {
            exact_.insert(text);
            longest_ = std::max(longest_, text.size());
            return;
        }
        templates_.push_back(text.split(placeholder));
    }
    void addWithKeys(const QString& literal) {
        add(literal);
        if (!literal.contains('&'))
            return;
        QString shown;
        for (qsizetype i = 0; i < literal.size(); ++i) {
            if (literal[i] == '&' && i + 1 < literal.size())
                ++i;
            shown += literal[i];
        }
        add(shown);
    }

    void literalsOf(const QString& code) {
        QString joined;
        bool open = false;
        auto flush = [&] {
            if (open)
                addWithKeys(joined);
            joined.clear();
            open = false;
        };
        auto ident = [](QChar c) { return c.isLetterOrNumber() || c == '_'; };
        const qsizetype n = code.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = code[i];
            const QChar next = i + 1 < n ? code[i + 1] : QChar();
            if (c == '/' && next == '/') {
                while (i < n && code[i] != '\n')
                    ++i;
            } else if (c == '/' && next == '*') {
                const qsizetype end = code.indexOf("*/", i + 2);
                i = end < 0 ? n : end + 2;
            } else if (c == '\'') {
                // A digit separator (1'000) is no character literal.
                if (i > 0 && code[i - 1].isLetterOrNumber() && next.isDigit()) {
                    ++i;
                    continue;
                }
                flush();
                for (++i; i < n && code[i] != '\''; ++i)
                    if (code[i] == '\\')
                        ++i;
                ++i;
            } else if (c == '"' && i > 0 && code[i - 1] == 'R' &&
                       (i < 2 || !ident(code[i - 2]) || code[i - 2] == '8' || code[i - 2] == 'L' ||
                        code[i - 2] == 'u' || code[i - 2] == 'U')) {
                const qsizetype open_ = code.indexOf('(', i);
                const QString close = ")" + code.mid(i + 1, open_ - i - 1) + "\"";
                const qsizetype end = code.indexOf(close, open_);
                joined += code.mid(open_ + 1, end - open_ - 1);
                open = true;
                i = end + close.size();
            } else if (c == '"') {
                for (++i; i < n && code[i] != '"'; ++i) {
                    if (code[i] != '\\') {
                        joined += code[i];
                        continue;
                    }
                    const QChar e = ++i < n ? code[i] : QChar();
                    static const QHash<QChar, QChar> escapes{
                        {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'0', QChar(0)}};
                    joined += escapes.value(e, e);
                }
                open = true;
                ++i;
            } else {
                if (!c.isSpace())
                    flush();
                ++i;
            }
        }
        flush();
    }

    QSet<QString> exact_;
    qsizetype longest_ = 0;
    std::vector<QStringList> templates_; // the fixed parts around each "%1"
};

struct Quote {
    QString page, text;
};

std::vector<Quote> quotesOfThePages() {
    std::vector<Quote> quotes;
    static const QRegularExpression quote("&ldquo;(.*?)&rdquo;",
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QString& page : Pages)
        for (auto it = quote.globalMatch(readPage(page)); it.hasNext();)
            quotes.push_back({page, seen(it.next().captured(1))});
    return quotes;
}
} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void aPageThatCannotBeShownIsNamed() {
        // The message is spelled out only where the shell fails; the page-missing case leaves it
        // empty because its text depends on a temporary folder and is built in the loop.
        struct Case {
            const char* name;
            const char* page;
            bool shellOpens;
            bool pageMissing;
            QString message; // empty: none
        };
        const Case cases[] = {
            {"contents shown", "Contents and Index.htm", true, false, {}},
            {"example shown", "Example1.htm", true, false, {}},
            {"contents, no program", "Contents and Index.htm", false, false,
             "The help page \"Contents and Index.htm\" cannot be opened: no program on this "
             "computer could show " +
                 Assets + "/Contents and Index.htm."},
            {"example, no program", "Example1.htm", false, false,
             "The help page \"Example1.htm\" cannot be opened: no program on this computer could "
             "show " +
                 Assets + "/Example1.htm."},
            {"example, page missing", "Example1.htm", true, true, {}},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            test::Harness h;
            // Start-up opens the contents page by itself; without this that page would stand in
            // the list ahead of the one the menu item opens.
            h.shell.opened.clear();
            h.shell.result = c.shellOpens;
            QTemporaryDir empty;
            if (c.pageMissing)
                h.session->assetsDir = QFile::encodeName(empty.path()).toStdString();
            QAction* item =
                QString(c.page) == "Example1.htm" ? h.main().mnuExample : h.main().mnuHelpContents;
            item->trigger();
            // Built after assetsDir may have been moved to the empty folder, so for the missing
            // page it names the place where the program looked.
            const QString page =
                QString::fromStdString(h.session->assetsDir.string()) + "/" + c.page;
            if (c.pageMissing) {
                // A missing page must be noticed before the shell is asked, even though the shell
                // in this case would report success.
                QVERIFY(h.shell.opened.isEmpty());
                QCOMPARE(h.messages.texts(),
                         QStringList{QString("The help page \"%1\" cannot be found: %2 is missing.")
                                         .arg(c.page, page)});
            } else {
                QCOMPARE(h.shell.opened, QStringList{page});
                QCOMPARE(h.messages.texts(),
                         c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            }
            for (const auto& m : h.messages.shown) {
                QCOMPARE(m.title, QString("Corvane"));
                QCOMPARE(m.style, int(platform::vbExclamation));
            }
        }
    }

    void startUpStaysSilent() {
        // Constructed with false, the harness waits for start(), which leaves time to make the
        // shell fail before the page of start-up is opened.
        test::Harness h(false);
        h.shell.result = false;
        h.start();
        QCOMPARE(h.shell.opened, QStringList{Assets + "/Contents and Index.htm"});
        QVERIFY(h.messages.shown.empty());
        QVERIFY(h.main().isVisible());
    }

    // A link of either page leads to a page that is shipped and, for a link to a place on a
    // page, to a place that page has.
    void everyLinkLeadsSomewhere() {
        auto read = readPage;
        static const QRegularExpression link("href=\"([^\"#]*)(?:#([^\"]*))?\"");
        for (const QString page : {"Contents and Index.htm", "Example1.htm"}) {
            const QString html = read(page);
            QVERIFY(!html.isEmpty());
            auto it = link.globalMatch(html);
            int links = 0;
            while (it.hasNext()) {
                const auto m = it.next();
                const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
                const QString place = m.captured(2);
                const QString targetHtml = read(target);
                QVERIFY2(!targetHtml.isEmpty(), qPrintable(page + ": " + m.captured(0)));
                if (!place.isEmpty())
                    QVERIFY2(targetHtml.contains("id=\"" + place + "\""),
                             qPrintable(page + ": " + m.captured(0)));
                ++links;
            }
            QVERIFY(links > 0);
        }
    }

    // A page quotes the program word for word: a message cut short, or one the program has
    // since changed, is found here before a reader looks for it on the screen.
    void everyQuoteIsTheProgramsOwnText() {
        const ProgramTexts program(Sources);
        QVERIFY(program.size() > 500);
        const auto quotes = quotesOfThePages();
        QVERIFY(quotes.size() > 50);
        QStringList strangers;
        for (const Quote& q : quotes)
            if (!program.composes(q.text))
                strangers << q.page + ": \u201c" + q.text + "\u201d";
        QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join('\n')));
    }

    // The check itself is strict: near misses of the program's texts are strangers.
    void aQuoteNearlyRightIsNotTheProgramsText() {
        struct Case {
            const char* quote;
            bool program;
        };
        const Case cases[] = {
            {"Corvane is already running.", true},
            {"Corvane is already running", false},
            {"Save changes to Corvane Analysis?", true},
            {"Save changes to Corvane Analysis", false},
            {"Remove All", true},
            {"Member 2", true},
            {"Shear OK Def. OK", true},
            {"Shear OK Def OK", false},
            {"No printer is installed, so nothing was printed.", false},
            {"No word processor could open the document.", false},
            {"No word processor could open the document. It is kept as \u2026 for you to open by "
             "hand.",
             true},
            {"No word processor could open the document. It is kept for you to open by hand.",
             false},
            {"The beam cannot be divided into so many sections (Divide Beam To \u2026 Sections). "
             "Please correct it in the Plotting Options before analysing.",
             true},
            {"The beam cannot be divided into so many sections (Divide Beam To 100001 Sections). "
             "Please correct it in the Plotting Options before analysing.",
             true},
            {"The beam cannot be divided into so many sections. Please correct it in the Plotting "
             "Options before analysing.",
             false},
            {"Corvane is running.", false},
            {"Two equal spans", false},
        };
        const ProgramTexts program(Sources);
        for (const Case& c : cases)
            QVERIFY2(program.composes(QString::fromUtf8(c.quote)) == c.program, c.quote);
    }

    // The page's limit of the effective depth below which a doubly reinforced section needs E
    // is the design's, with the cover the settings window starts with.
    void theLimitOfDForEIsTheDesigns() {
        const QString page = seen(readPage("Contents and Index.htm"));
        static const QRegularExpression limit(
            "With the cover of ([0-9]+) mm, d' is ([0-9.]+) mm and the limit is [0-9.]+ / 0\\.215 "
            "= "
            "([0-9.]+) mm: a d of ([0-9]+) mm needs E, one of ([0-9]+) mm does not\\.");
        const auto m = limit.match(page);
        QVERIFY2(m.hasMatch(), "the page gives no exact limit of d");
        test::Harness h;
        QCOMPARE(h.forms->frmMisc().txtCover->text(), m.captured(1));
        const double cover = m.captured(1).toDouble();
        QCOMPARE(m.captured(2).toDouble(), cover + 12.5);
        // No E, and a moment that needs compression bars (K = 0.2).
        auto needsE = [cover](double d) {
            design::Section sec;
            sec.b = 300;
            sec.d = d;
            sec.fcu = 30;
            sec.fy = 460;
            sec.Mabs = sec.M = 0.2 * sec.fcu * sec.b * d * d / 1e6;
            return !design::DesignMoment(sec, cover);
        };
        const double d = m.captured(3).toDouble();
        QVERIFY(needsE(d - 0.005));
        QVERIFY(!needsE(d + 0.005));
        QVERIFY(needsE(m.captured(4).toDouble()));
        QVERIFY(!needsE(m.captured(5).toDouble()));
    }

    // The page names every place that refuses a sections setting over the limit, and each
    // refuses it with the message the page quotes.
    void theSectionsLimitIsRefusedWhereThePageSays() {
        const QString page = seen(readPage("Contents and Index.htm"));
        static const QRegularExpression said("The sections setting is at most ([0-9 ]+)\\. A "
                                             "larger setting is refused by (.*), each "
                                             "time with \u201c([^\u201d]*)\u201d");
        const auto m = said.match(page);
        QVERIFY2(m.hasMatch(), "the page does not say where the sections are refused");
        const QString most = m.captured(1).remove(' ');
        QCOMPARE(most, QString("100000"));
        QString quoted = m.captured(3);
        quoted.replace(QChar(0x2026), QString::number(most.toInt() + 1));

        test::Harness h;
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n2,Fixed,\"None\"\r\n");
        h.write("Member.txt", "1,200,1,4,\"None\"\r\n");
        h.main().mnuOptions->trigger();
        h.forms->frmOptions().txtDivision->setText(QString::number(most.toInt() + 1));
        struct Place {
            const char* named;
            std::function<void()> go;
        };
        const Place places[] = {
            {"Analyse",
             [&] {
                 h.main().mnuAnalyse->trigger();
                 h.forms->frmAnalysis().cmdAnalyse->click();
             }},
            {"the Beam Dimensions window as it opens", [&] { h.main().mnuDimensions->trigger(); }},
            {"its Add", [&] { h.forms->frmBeamDimensions().cmdAdd->click(); }},
            {"its Design", [&] { h.forms->frmBeamDimensions().cmdDesign->click(); }},
        };
        for (const Place& p : places) {
            QVERIFY2(m.captured(2).contains(p.named), p.named);
            h.messages.shown.clear();
            p.go();
            QCOMPARE(h.messages.texts(), QStringList{quoted});
        }
    }

    // F1 goes the menu's way.
    void f1SaysSoToo() {
        test::Harness h;
        h.shell.result = false;
        h.main().show();
        // A shortcut reaches its action only in an active window, so the window is shown,
        // activated and waited for before the key is sent.
        QApplication::setActiveWindow(&h.main());
        QVERIFY(QTest::qWaitForWindowActive(&h.main()));
        QTest::keyClick(&h.main(), Qt::Key_F1);
        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QVERIFY(h.messages.shown[0].text.contains("\"Contents and Index.htm\""));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
