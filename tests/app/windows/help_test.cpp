// The two help pages of the Help menu: a page that cannot be shown is named in a message; the
// page opened at start-up stays silent whatever happens.
#include "app/windows/frmCorvane.h"
#include "support/harness.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {
const QString Assets = QString(CORVANE_ASSETS);
}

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
        // An unreadable file and an empty one both give an empty string, which the checks below
        // take as a page that is not shipped.
        auto read = [](const QString& name) {
            QFile file(Assets + "/" + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        };
        // Group 1 is the page, group 2 the place after the hash. A link of the form href="#load"
        // gives an empty page and "load", so the page itself must hold id="load". A link to an
        // outside address would be looked up among the assets and fail.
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
            // Without this a page whose links no longer match the pattern would pass with nothing
            // checked.
            QVERIFY(links > 0);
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
