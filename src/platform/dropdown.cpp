#include "platform/dropdown.h"

#include <QApplication>
#include <QProxyStyle>

namespace corvane::platform {

namespace {

class DropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void useDropDownLists() {
    if (dynamic_cast<DropDownStyle*>(QApplication::style()))
        return;
    // A base style of its own, made by name: the application deletes the style it replaces.
    QApplication::setStyle(new DropDownStyle(QApplication::style()->name()));
}

} // namespace corvane::platform
