#pragma once
// A drop-down list with the events of the load windows' member choice: Click runs on every
// choice the user makes, the one already chosen included, and on every change of the index
// made by the program; KeyPress sees each typed character first and returns it, or 0 to keep
// it from the list's type-ahead.
#include <QComboBox>

#include <functional>

namespace corvane::input {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, const QString& name = {});

    std::function<void()> Click;
    std::function<int(int keyAscii)> KeyPress;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void click();
    // Set when the index changed since the user began the present choice, so that the choice
    // that made the change does not run Click a second time.
    bool changed_ = false;
};

} // namespace corvane::input
