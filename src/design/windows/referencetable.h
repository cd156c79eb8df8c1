#pragma once
// A reference table window: its table written to its working file, then its list filled by
// reading that file back. The bar-area and link-resistance windows are this window with their
// own names, columns and table.
#include "app/windows/form.h"

#include <QLabel>
#include <string>

namespace corvane::platform {
class ListView;
}

namespace corvane::design {

class ReferenceTable : public app::Form {
    Q_OBJECT
public:
    ReferenceTable(app::Session& session, app::Forms& forms, const char* name, const char* caption,
                   const QList<QPair<QString, int>>& columns);

    void Form_Resize() override;

    platform::ListView* ListView1;

protected:
    // Places and sizes the window, in twips.
    void place(double width, double height);
    // Writes the file afresh, empties the list and fills it: field 1 the row text, the next
    // fields its sub-items.
    void writeAndShow(const char* file, const std::string& table, int fields);
    // The list's top in twips, below any label.
    double listTop_ = 0;
};

} // namespace corvane::design
