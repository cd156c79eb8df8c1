// The word processor's document: what the exports' calls leave in the RTF it writes. Pasting
// reads the clipboard.
#include "platform/document.h"
#include "report/rtfpictures.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane;
using platform::Document;
using platform::TableFormat;

namespace {

class LocalShell : public platform::Shell {
public:
    bool open(const QString& path) override {
        opened << path;
        return result;
    }
    QStringList opened;
    bool result = true;
};

int count(const QByteArray& text, const QByteArray& what) {
    return int(text.count(what));
}

// The text of every cell in order, its runs joined.
QStringList cellTexts(const QByteArray& rtf) {
    QStringList out;
    static const QRegularExpression cell(R"(\\intbl (.*?)\\cell )");
    static const QRegularExpression run(R"(\{\\f\d+\\fs\d+(?:\\b)?(?:\\ul)? ([^}]*)\})");
    auto it = cell.globalMatch(QString::fromLatin1(rtf));
    while (it.hasNext()) {
        QString content = it.next().captured(1);
        QString text;
        auto r = run.globalMatch(content);
        while (r.hasNext())
            text += r.next().captured(1);
        out << text;
    }
    return out;
}

// Types a line as the Word export does: the first field bold, the others after a separator.
void typeLine(Document& d, const QStringList& fields) {
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            d.typeSeparator();
        d.bold(i == 0);
        d.typeText(fields[i]);
        d.bold(false);
    }
    d.typeParagraph();
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void landscapePageInTwips() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        platform::PageSetup s;
        s.landscape = true;
        s.pageWidth = 792;
        s.pageHeight = 612;
        s.topMargin = s.bottomMargin = 89.85827;
        s.leftMargin = s.rightMargin = 72;
        d->pageSetup(s);
        QByteArray rtf = platform::documentBytes(*d);
        // 11 x 8.5 inches, 1-inch sides, 89.86 points (1797 twips) top and bottom.
        QVERIFY2(rtf.contains("\\paperw15840\\paperh12240\\margl1440\\margr1440\\margt1797"
                              "\\margb1797\\landscape"),
                 rtf.constData());
        QVERIFY(rtf.contains("\\lndscpsxn"));
    }

    void formattingOfTypedText() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        d->underline(true);
        d->fontName("Arial Black");
        d->typeText("Joints");
        d->underline(false);
        d->typeParagraph();
        d->fontName("Times New Roman");
        d->bold(true);
        d->typeText("a{b}");
        QByteArray rtf = platform::documentBytes(*d);
        QVERIFY2(rtf.contains("{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f1\\fnil Arial Black;}}"),
                 rtf.constData());
        QVERIFY(rtf.contains("{\\f1\\fs20\\ul Joints}\\par"));
        QVERIFY(rtf.contains("{\\f0\\fs20\\b a\\{b\\}}"));
    }

    void typedLinesBecomeATable() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        d->typeText("Joints");
        d->typeParagraph();
        d->bold(true);
        d->typeText("Joint");
        d->typeSeparator();
        d->typeText("Type");
        d->typeSeparator();
        d->typeText("Name");
        d->typeParagraph();
        d->bold(false);
        typeLine(*d, {"1", "Fixed", "Left, end"});
        typeLine(*d, {"2", "Pin Jointed"});    // a short line gets an empty cell
        QVERIFY(!d->convertToTable(5, 3, {})); // four paragraphs typed
        QVERIFY(d->convertToTable(3, 3, TableFormat{1, true, 7}));
        d->typeParagraph();
        d->typeText("after");
        QByteArray rtf = platform::documentBytes(*d);
        QCOMPARE(count(rtf, "\\row"), 3);
        QCOMPARE(count(rtf, "\\trhdr"), 1);
        QCOMPARE(count(rtf, "\\clbrdrt"), 9);
        // A description's comma stays in its cell; the table's text is 7 points.
        QCOMPARE(cellTexts(rtf), QStringList({"Joint", "Type", "Name", "1", "Fixed", "Left, end",
                                              "2", "Pin Jointed", ""}));
        QVERIFY(rtf.contains("{\\f0\\fs14\\b 1}"));
        QVERIFY(rtf.indexOf("Joints") < rtf.indexOf("\\trowd"));
        QVERIFY(rtf.lastIndexOf("\\row") < rtf.indexOf("after"));
        // Borderless on request.
        auto plain = platform::rtfDocument(shell);
        typeLine(*plain, {"a"});
        QVERIFY(plain->convertToTable(1, 1, TableFormat{0, false, 0}));
        QCOMPARE(count(platform::documentBytes(*plain), "\\clbrdr"), 0);
    }

    void anUnconvertedSeparatorIsAComma() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        d->typeText("Span 1");
        d->typeSeparator();
        d->typeText("x");
        QVERIFY(platform::documentBytes(*d).contains(
            "{\\f0\\fs20 Span 1}{\\f0\\fs20 ,}{\\f0\\fs20 x}"));
    }

    void tablesGrowByTabAndUndoTakesTheRowBack() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        platform::WordPro pro(*d);
        QVERIFY(!d->createTable(3, 0, {}));
        QVERIFY(d->createTable(3, 1, {}));
        pro.Bold();
        pro.Type("Span 1[tab][tab][tab]x[tab]M[tab]S[tab]");
        pro.Bold();
        pro.Type("0[tab]1[tab]2[tab]");
        pro.Type("[shiftRight][shiftRight]");
        d->undo();
        pro.Type("[Down][Enter]");
        pro.Type("after[Esc][foo]");
        QByteArray rtf = platform::documentBytes(*d);
        QCOMPARE(count(rtf, "\\row"), 3);
        QCOMPARE(cellTexts(rtf), QStringList({"Span 1", "", "", "x", "M", "S", "0", "1", "2"}));
        QVERIFY(rtf.contains("{\\f0\\fs20\\b x}"));
        QVERIFY(rtf.contains("{\\f0\\fs20 1}"));
        // After the table: the paragraph ended by [Down][Enter], then the text.
        QVERIFY(rtf.lastIndexOf("\\row") < rtf.indexOf("after}"));
        QVERIFY(rtf.contains("{\\f0\\fs20 [foo]}"));
    }

    void picturesPastedNamedAndPlacedBeside() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        QApplication::clipboard()->clear();
        QVERIFY(!d->paste());
        QImage moment = test::picture(100, 60, Qt::red);
        QImage shear = test::picture(90, 60, Qt::blue);
        d->typeText("Member  1");
        d->typeParagraph();
        QApplication::clipboard()->setImage(moment);
        QVERIFY(d->paste());
        QApplication::clipboard()->setImage(shear);
        QVERIFY(d->paste());
        QVERIFY(!d->selectShape("Picture 4"));
        QVERIFY(!d->selectShape("Picture 1"));
        QVERIFY(d->selectShape("Picture 3"));
        for (int i = 0; i < 30; ++i)
            d->incrementLeft(7.2);
        d->endKey();
        d->typeText("Member  2");
        QByteArray rtf = platform::documentBytes(*d);
        auto pictures = test::rtfPicturesOf(rtf);
        QCOMPARE(pictures.size(), 2);
        QVERIFY(test::samePicture(pictures[0].image, moment));
        QVERIFY(test::samePicture(pictures[1].image, shear));
        // 216 points beside the first, in the same paragraph; the next heading below them.
        const int second = rtf.indexOf("{\\pict", rtf.indexOf("{\\pict") + 1);
        QVERIFY(rtf.contains("\\tx4320"));
        QCOMPARE(rtf.lastIndexOf("\\tab ", second), second - 5);
        QVERIFY(rtf.indexOf("\\par", rtf.indexOf("{\\pict")) > second);
        QVERIFY(rtf.indexOf("\\par", second) < rtf.indexOf("Member  2"));
    }

    void pictureWiderThanTheTextIsFitted() {
        // 15 twips a pixel. A portrait letter page has 9360 twips between its side margins and
        // 12960 between the top and bottom ones, less two lines of 240 for the paragraph mark.
        struct Case {
            const char* name;
            int width, height; // pixels
            double shownWidth; // points, 0 for the picture's own size
            int goalWidth, goalHeight;
        } cases[] = {
            {"its own size", 200, 100, 0, 3000, 1500},
            {"the width asked for", 380, 200, 215, 4300, 2263},
            {"wider than the text", 1200, 300, 0, 9360, 2340},
            {"taller than the page's text", 300, 1200, 0, 3120, 12480},
        };
        for (const Case& c : cases) {
            LocalShell shell;
            auto d = platform::rtfDocument(shell);
            QApplication::clipboard()->setImage(test::picture(c.width, c.height, Qt::green));
            QVERIFY(d->paste(c.shownWidth));
            auto pictures = test::rtfPicturesOf(platform::documentBytes(*d));
            QCOMPARE(pictures.size(), 1);
            QVERIFY2(pictures[0].picwgoal == c.goalWidth && pictures[0].pichgoal == c.goalHeight,
                     qPrintable(QString("%1: %2 x %3")
                                    .arg(c.name)
                                    .arg(pictures[0].picwgoal)
                                    .arg(pictures[0].pichgoal)));
        }
    }

    // Word Pro's calls: a picture stands over the text like its frames, so the tabs after it
    // count from the margin and the paragraph ends after it run down beside it.
    void picturesStandOverTheText() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        platform::WordPro pro(*d);
        d->fontSize(10);
        // 300 x 150 pixels shown 215 points wide: 4300 x 2150 twips.
        QApplication::clipboard()->setImage(test::picture(300, 150, Qt::red));
        QVERIFY(d->paste(215));
        pro.Type("[Esc][tab][tab][tab][tab][tab][tab]");
        QApplication::clipboard()->setImage(test::picture(300, 150, Qt::blue));
        QVERIFY(d->paste(215));
        pro.Type("[Esc]");
        for (int i = 0; i < 10; ++i)
            pro.Type("[Enter]");
        d->typeText("Member  2");
        const QByteArray rtf = platform::documentBytes(*d);
        // Six tabs of half an inch: the second picture 4320 twips from the margin, right of
        // the first one's 4300.
        const int second = rtf.indexOf("{\\pict", rtf.indexOf("{\\pict") + 1);
        QVERIFY(rtf.contains("\\pard\\plain\\tx4320 "));
        QCOMPARE(count(rtf, "\\tab "), 1);
        QCOMPARE(rtf.lastIndexOf("\\tab ", second), second - 5);
        // Ten lines of 10 points (240 twips) from the pictures' top: the first eight lie
        // beside the 2150 twips of the pictures, the last two below them.
        const int end = rtf.indexOf("\\par", second);
        const QByteArray below = rtf.mid(end, rtf.indexOf("Member  2") - end);
        QCOMPARE(count(below, "\\pard\\plain \\par"), 2);
    }

    // A heading stands on the page of what it heads: its paragraph, and the empty ones typed
    // after it, keep with the next one, and a picture below a heading is fitted to the room
    // the heading leaves it. Paragraph ends typed at the end of the document are left out.
    void headingsKeepWithWhatTheyHead() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        // Landscape 11 x 8.5 inches with 1-inch margins: 12960 x 9360 twips of text, 8880
        // once the two lines after a picture are left.
        platform::PageSetup s;
        s.landscape = true;
        s.pageWidth = 792;
        s.pageHeight = 612;
        d->pageSetup(s);
        d->underline(true);
        d->fontName("Arial Black");
        d->typeText("Continuous Bending Moment & Shear Force Diagrams");
        d->underline(false);
        d->typeParagraph();
        d->typeParagraph();
        d->fontName("Times New Roman");
        // 12960 x 12960 twips: as wide as the text, too tall for it.
        QApplication::clipboard()->setImage(test::picture(864, 864, Qt::red));
        QVERIFY(d->paste());
        d->typeParagraph();
        d->bold(true);
        d->typeText("Member  1");
        d->bold(false);
        d->typeParagraph();
        d->typeParagraph();
        QApplication::clipboard()->setImage(test::picture(200, 100, Qt::blue));
        QVERIFY(d->paste());
        d->typeParagraph();
        d->typeParagraph();
        d->typeParagraph();
        const QByteArray rtf = platform::documentBytes(*d);
        QStringList paragraphs;
        static const QRegularExpression start(R"(\\pard\\plain(\\keepn)?[^ ]* )");
        for (auto it = start.globalMatch(QString::fromLatin1(rtf)); it.hasNext();) {
            const auto m = it.next();
            const QString rest = QString::fromLatin1(rtf).mid(m.capturedEnd(), 12);
            const QString kind = rest.startsWith("{\\pict") ? "picture"
                                 : rest.startsWith("\\par") ? "empty"
                                                            : "text";
            paragraphs << kind + (m.captured(1).isEmpty() ? "" : " kept");
        }
        QCOMPARE(paragraphs, QStringList({"text kept", "empty kept", "picture", "text kept",
                                          "empty kept", "picture"}));
        QVERIFY(rtf.endsWith("}\\par\r\n}\r\n"));
        // Under the title the picture takes the 8880 twips less the title's line and the
        // empty one, 300 each at half as much again as their 10 points: 8280 high.
        const auto pictures = test::rtfPicturesOf(rtf);
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(QSize(pictures[0].picwgoal, pictures[0].pichgoal), QSize(8280, 8280));
        // The small one keeps its own size.
        QCOMPARE(QSize(pictures[1].picwgoal, pictures[1].pichgoal), QSize(3000, 1500));
    }

    void showWritesTheFileOrSaysWhy() {
        LocalShell shell;
        auto d = platform::rtfDocument(shell);
        d->typeText("Corvane");
        QString error;
        QVERIFY(d->show(&error));
        QCOMPARE(shell.opened.size(), 1);
        QFile file(shell.opened[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), platform::documentBytes(*d));
        file.close();
        QFile::remove(shell.opened[0]);

        // No word processor: the document stays, whole, where the message names it.
        shell.result = false;
        QVERIFY(!d->show(&error));
        QCOMPARE(error, QString("No word processor could open the document. It is kept as %1 "
                                "for you to open by hand.")
                            .arg(shell.opened[1]));
        QFile kept(shell.opened[1]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), platform::documentBytes(*d));
        kept.close();
        QFile::remove(shell.opened[1]);

        // A temporary folder that cannot be written to.
        qputenv("TMPDIR", "/nonexistent/corvane");
        shell.result = true;
        QVERIFY(!d->show(&error));
        qunsetenv("TMPDIR");
        QCOMPARE(error, QString("The document could not be written to a temporary file."));
        QCOMPARE(shell.opened.size(), 2);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
