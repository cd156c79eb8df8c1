#pragma once
// Driving the input windows as a user does: rows clicked in the list, headers clicked, focus
// moved with the keyboard.
#include "app/windows/frmCorvane.h"
#include "platform/listview.h"
#include "platform/picturebox.h"
#include "platform/reportbox.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <string>

namespace corvane::test {

// Shows the main window and makes it the active one, so focus moves as it does for a user.
inline void activate(Harness& h) {
    h.main().show();
    QApplication::setActiveWindow(&h.main());
    h.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.main()));
}

template <class T> T* control(QWidget* form, const char* name) {
    T* c = form->findChild<T*>(name);
    if (!c)
        qFatal("no control %s", name);
    return c;
}

inline QPoint rowPoint(platform::ListView* list, int row) {
    return list->visualItemRect(list->topLevelItem(row)).center();
}

inline void clickRow(platform::ListView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
}

inline void doubleClickRow(platform::ListView* list, int row) {
    // A double click arrives as press, release, double-click, release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
}

inline void clickHeader(platform::ListView* list, int column) {
    QHeaderView* header = list->header();
    QPoint p(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
             header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, p);
}

// Each row as its column texts joined by "|".
inline QStringList rows(platform::ListView* list) {
    QStringList result;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->rowText(r, c);
        result << cells.join('|');
    }
    return result;
}

inline QString selectedText(platform::ListView* list) {
    const int r = list->selectedRow();
    return r < 0 ? QString() : list->rowText(r);
}

// Replaces a box's text as typed keys.
inline void typeInto(platform::TextBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void pasteInto(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    box->paste();
}

inline void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

inline std::string golden(const std::string& name) {
    return Harness::fixture("input/" + name);
}

// The lines of a picture box's drawing in order, colour left out.
inline int countLines(const platform::PictureBox* box) {
    int n = 0;
    for (const auto& p : box->primitives())
        n += p.kind == platform::Primitive::Line;
    return n;
}

inline QStringList printed(const platform::PictureBox* box) {
    QStringList lines;
    for (const auto& p : box->primitives())
        if (p.kind == platform::Primitive::Text)
            lines << p.text;
    return lines;
}

inline int reportPictures(Harness& h) {
    auto* report = h.forms->loadedOrNull<report::frmReport>();
    return report ? static_cast<int>(report->RTB->pictures().size()) : 0;
}

// Presses an Add To Report button: exactly one picture goes through the clipboard, it is the
// drawing, it lands once in the report after the pictures already there and stays on the
// clipboard; no working file changes and the project is not marked modified.
inline void checkAddToReport(Harness& h, QPushButton* button, const QImage& drawn) {
    int pictures = 0;
    const auto counting =
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [&pictures] {
            const QMimeData* data = QApplication::clipboard()->mimeData();
            if (data && data->hasImage())
                ++pictures;
        });
    const int inReport = reportPictures(h);
    const auto files = h.snapshot();
    h.session->ProjectModified = 0;
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    QObject::disconnect(counting);
    QCOMPARE(pictures, 1);
    QCOMPARE(reportPictures(h), inReport + 1);
    const QImage pasted = h.forms->loadedOrNull<report::frmReport>()->RTB->pictures()[inReport];
    QCOMPARE(pasted.convertToFormat(drawn.format()), drawn);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(drawn.format()), drawn);
    QVERIFY(h.snapshot() == files);
    QCOMPARE(h.session->ProjectModified, 0);
}

} // namespace corvane::test
