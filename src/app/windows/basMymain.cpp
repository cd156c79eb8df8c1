#include "app/windows/basMymain.h"

#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "platform/buttonkeys.h"
#include "platform/dropdown.h"
#include "platform/twips.h"

#include <QApplication>

namespace corvane::app {

void Main(Session& session, Forms& forms) {
    session.LeftMarginInches = 1;
    session.RightMarginInches = 1;
    session.TopMarginInches = 1;
    session.BottomMarginInches = 1;
    frmCorvane& main = forms.frmCorvane();
    main.show();
    // The frame is known only once the window is shown: centre it again with its frame.
    main.CenterForm(main);
}

void setUpApplication() {
    QApplication::setFont(platform::applicationFont());
    platform::useDropDownLists();
    platform::pressButtonsOnReturn();
}

} // namespace corvane::app
