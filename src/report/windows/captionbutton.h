#pragma once
// A push button whose caption wraps and, where a word is still too wide, shrinks to fit: the
// report window's buttons are narrower than their captions.
#include <QPushButton>

namespace corvane::report {

class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);
    // The width, in pixels, that shows the caption's longest word whole in the button's font.
    int wordWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane::report
