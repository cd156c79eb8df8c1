#include "report/windows/captionbutton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace corvane::report {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

namespace {
// Two pixels of bevel a side, and the text's own margin.
constexpr int Inset = 2;
} // namespace

int CaptionButton::wordWidth() const {
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString& word : QString(text()).remove('&').split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest + 2 * Inset + 2;
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = rect().adjusted(Inset, Inset, -Inset, -Inset);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Shrinking stops at three quarters of the font's size: smaller, a caption is no longer
    // read, and a clipped one at least shows what the button is.
    QFont f = font();
    const int designed = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    for (int pixels = designed; pixels >= designed * 3 / 4; --pixels) {
        f.setPixelSize(pixels);
        QRect needed = QFontMetrics(f).boundingRect(area, flags, caption);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    painter.setFont(f);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
}

} // namespace corvane::report
