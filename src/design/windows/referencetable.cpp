/*
 * Common body of the reference table windows. The constructor creates the list with the caller's
 * columns, and resizing stretches it over the area below listTop_, which a derived window sets
 * when it has a label there. Loading goes through writeAndShow, which passes the table through its
 * working file before listing it.
 */
#include "design/windows/referencetable.h"

#include "platform/listview.h"
#include "platform/twips.h"
#include "results/windows/plotting.h"
#include "workfiles/fields.h"
#include "workfiles/files.h"

#include <algorithm>

namespace corvane::design {

ReferenceTable::ReferenceTable(app::Session& session, app::Forms& forms, const char* name,
                               const char* caption, const QList<QPair<QString, int>>& columns)
    : app::Form(session, forms, name, caption) {
    setFont(platform::designFont("MS Sans Serif", 8));
    ListView1 = new platform::ListView(this, "ListView1");
    ListView1->setColumns(columns);
}

void ReferenceTable::place(double width, double height) {
    results::placeWindow(*this, 0, 0, width, height);
}

void ReferenceTable::Form_Resize() {
    // Clamped at zero so that a small window gives no negative size: 200 high with listTop_ 330
    // gives 0, not -130.
    platform::place(ListView1, 0, listTop_, std::max(ScaleWidth(), 0.0),
                    std::max(ScaleHeight() - listTop_, 0.0));
}

void ReferenceTable::writeAndShow(const char* file, const std::string& table, int fields) {
    ListView1->clearRows();
    workfiles::writeAll(session.file(file), table);
    ListView1->clearRows();
    int position = 0;
    // Rows come from the file just written, not from `table`, so the file has to be complete
    // before this loop starts.
    for (const workfiles::Record& r : workfiles::readRecords(session.file(file), fields)) {
        QStringList texts;
        for (const std::string& f : r)
            texts << QString::fromLatin1(f);
        ListView1->addRow(texts, ++position);
    }
}

} // namespace corvane::design
