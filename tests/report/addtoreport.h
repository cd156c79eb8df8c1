#pragma once
// What an Add To Report button does: its one picture on the clipboard, between the unlock and
// the paste.
#include "app/windows/forms.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace corvane::test {

inline report::frmReport& addToReport(Harness& h, const QImage& image) {
    report::frmReport& report = h.forms->frmReport();
    report.AddToReport([&] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(image);
    });
    return report;
}

} // namespace corvane::test
