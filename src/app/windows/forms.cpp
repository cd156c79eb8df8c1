#include "app/windows/forms.h"

#include "analysis/windows/frmAnalysis.h"
#include "app/windows/form.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/frmMisc.h"
#include "design/windows/frmShearResistance.h"
#include "design/windows/frmSteelArea.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmTitle.h"
#include "input/windows/frmUDL.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmPrintOptions.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace corvane::app {

namespace {
// Routes the close button of a child's frame to the registry, so that closing discards the
// window's state at once.
class FrameCloseFilter : public QObject {
public:
    FrameCloseFilter(Forms& forms, Form* form, QObject* parent)
        : QObject(parent), forms_(forms), form_(form) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // A window already off the register is not asked again; its frame then handles the close
        // event in the usual way.
        if (event->type() != QEvent::Close || !forms_.isLoaded(form_))
            return false;
        // The event is consumed whatever the answer: a refusal leaves the frame open, and a
        // consent has closeRequested() hide and delete it.
        event->ignore();
        forms_.closeRequested(*form_);
        return true;
    }

private:
    Forms& forms_;
    Form* form_;
};
} // namespace

Forms::Forms(Session& session) : session_(session) {}

// Windows are deleted without their unload events, so none can refuse here. Deleting a frame
// deletes the form inside it. The main window goes last because the frames are children of its MDI
// area: deleted first, it would take them along and leave dangling pointers in loaded_.
Forms::~Forms() {
    while (!loaded_.empty()) {
        Form* form = loaded_.back().form;
        loaded_.pop_back();
        if (auto* f = form->frame())
            delete f;
        else
            delete form;
    }
    delete main_;
}

app::frmCorvane& Forms::frmCorvane() {
    if (!main_) {
        // The pointer is set before the load routine runs, so a call to frmCorvane() made during
        // loading gets this window instead of creating a second one.
        main_ = new app::frmCorvane(session_, *this);
        main_->MDIForm_Load();
    }
    return *main_;
}

void Forms::attach(Form* form) {
    if (!form->isChild())
        return;
    // Sized by its constructor, a window keeps that size.
    const QSize ownSize = form->testAttribute(Qt::WA_Resized) ? form->size() : QSize();
    QMdiSubWindow* frame = frmCorvane().mdiArea()->addSubWindow(form, form->frameFlags());
    // Qt sets delete-on-close on a frame it creates itself; it is turned off so that the register
    // alone decides when the window dies.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->installEventFilter(new FrameCloseFilter(*this, form, frame));
    frame->adjustSize();
    // A window of fixed size keeps its frame fixed too.
    if (form->minimumSize() == form->maximumSize())
        frame->setFixedSize(frame->size());
    placeByDefault(*form, ownSize);
}

namespace {
// What the frame adds around the window: its borders and title bar.
QSize decoration(const QMdiSubWindow& frame) {
    const QMargins m = frame.contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

// Measures the viewport, the part of the area where frames are laid out. The size is invalid when
// the frame is in no area, which the placing routines test for.
QSize clientArea(const QMdiSubWindow& frame) {
    QMdiArea* area = frame.mdiArea();
    return area ? area->viewport()->size() : QSize();
}

bool fixedSize(const QMdiSubWindow& frame) {
    return frame.minimumSize() == frame.maximumSize();
}

// Grown to the content's size, as far as the client area allows; never made smaller.
QSize grownToContent(const QMdiSubWindow& frame, const Form& form, QSize size) {
    const QSize content = form.contentSize();
    if (!content.isValid())
        return size;
    // With content and borders 900 wide in an 800 wide client area, a frame of 500 grows to 800,
    // while one of 850 stays at 850.
    return size.expandedTo((content + decoration(frame)).boundedTo(clientArea(frame)));
}
} // namespace

void Forms::placeByDefault(Form& form, QSize ownSize) {
    QMdiSubWindow* frame = form.frame();
    const QSize client = clientArea(*frame);
    if (!client.isValid() || client.isEmpty())
        return;
    if (!fixedSize(*frame)) {
        // A designed window keeps the frame size attach() has just adjusted, and one sized by its
        // constructor gets its borders added. Any other takes three quarters of the client area,
        // such as 600 by 450 out of 800 by 600.
        QSize size = form.hasDesignSize() ? frame->size()
                     : ownSize.isValid()  ? ownSize + decoration(*frame)
                                          : client * 3 / 4;
        frame->resize(grownToContent(*frame, form, size));
    }
    // Each step down and right by the height of a title bar; back to the top left corner
    // when the next step would not fit.
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    // With a step of 20 and cascade_ at 3 the place is (60, 60). A frame 500 wide would then end
    // at 560, so a client area 550 wide sends it back to the corner.
    QPoint place(cascade_ * step, cascade_ * step);
    if (place.x() + frame->width() > client.width() ||
        place.y() + frame->height() > client.height()) {
        cascade_ = 0;
        place = {0, 0};
    }
    frame->move(place);
    // Remembered so that fitInside() can tell whether the window has been moved since.
    defaultPlace_ = place;
}

void Forms::giveFocus(Form& form, QWidget* chosen) {
    if (!chosen || !form.isAncestorOf(chosen)) {
        chosen = nullptr;
        for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
            if (form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                chosen = w;
                break;
            }
    }
    if (!chosen)
        return;
    chosen->setFocus(Qt::OtherFocusReason);
    // Drawn as a focus the keyboard moved: a focused drop-down list or button shows no frame
    // otherwise until the first Tab, and the user cannot see where the keys go.
    chosen->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    chosen->update();
}

void Forms::fitInside(Form& form) {
    QMdiSubWindow* frame = form.frame();
    if (!frame)
        return;
    const QSize client = clientArea(*frame);
    if (!client.isValid() || client.isEmpty())
        return;
    // Only a window left where the platform put it moves the cascade on.
    if (frame->pos() == defaultPlace_)
        ++cascade_;
    if (!fixedSize(*frame))
        frame->resize(grownToContent(*frame, form, frame->size()));
    QPoint place = frame->pos();
    // The zero limit is applied last, so a frame larger than the client area keeps its top left
    // corner in view: 900 wide in 800 gives -100, raised to 0.
    place.setX(std::max(0, std::min(place.x(), client.width() - frame->width())));
    place.setY(std::max(0, std::min(place.y(), client.height() - frame->height())));
    frame->move(place);
}

// Compares addresses without following the pointer, so it can be asked about a window that has
// already been deleted.
bool Forms::isLoaded(const Form* form) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [form](const Entry& e) { return e.form == form; });
}

// Returns a copy, so the caller can unload windows while walking through it.
std::vector<Form*> Forms::newestFirst() const {
    std::vector<Form*> result;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
        result.push_back(it->form);
    return result;
}

void Forms::forget(Form* form) {
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(),
                                 [form](const Entry& e) { return e.form == form; }),
                  loaded_.end());
}

bool Forms::unload(Form& form) {
    if (!isLoaded(&form))
        return true;
    int cancel = 0;
    form.Form_QueryUnload(cancel);
    if (cancel)
        return false;
    form.Form_Unload(cancel);
    if (cancel)
        return false;
    forget(&form);
    // While every child closes, as New and Open close them, no other one is activated on the
    // way: that would run its focus handlers, and entering a description marks the project
    // modified.
    form.handFocusOn(!closingAll_);
    if (QMdiSubWindow* f = form.frame()) {
        // Removed as a child, the frame would have the area activate another one.
        QMdiArea* area = f->mdiArea();
        if (closingAll_ && area) {
            if (area->activeSubWindow() == f)
                area->setActiveSubWindow(nullptr);
            area->removeSubWindow(f);
        }
        delete f;
    } else {
        delete &form;
    }
    return true;
}

bool Forms::closeRequested(Form& form) {
    int cancel = 0;
    form.Form_QueryUnload(cancel);
    if (!cancel)
        form.Form_Unload(cancel);
    if (cancel)
        return false;
    // The frame is being closed from its own event: forget the window now, delete it once
    // the event is done.
    forget(&form);
    form.handFocusOn();
    if (QMdiSubWindow* f = form.frame()) {
        f->hide();
        f->deleteLater();
    } else {
        form.hide();
        form.deleteLater();
    }
    return true;
}

bool Forms::unloadChildren() {
    const QScopedValueRollback closing(closingAll_, true);
    bool all = true;
    // A window's unload events may close other windows: each one is looked up again before
    // it is touched.
    for (Form* form : newestFirst())
        if (isLoaded(form) && form->isChild() && !unload(*form))
            all = false;
    return all;
}

// The accessors from here on share one path, refer(), and differ only in the window type.
// Unloading deletes the window, so a reference should be fetched again rather than kept across an
// unload.
input::frmTitle& Forms::frmTitle() {
    return refer<input::frmTitle>();
}
input::frmJoints& Forms::frmJoints() {
    return refer<input::frmJoints>();
}
input::frmMembers& Forms::frmMembers() {
    return refer<input::frmMembers>();
}
input::frmDiagram& Forms::frmDiagram() {
    return refer<input::frmDiagram>();
}
input::frmPoint& Forms::frmPoint() {
    return refer<input::frmPoint>();
}
input::frmUDL& Forms::frmUDL() {
    return refer<input::frmUDL>();
}
analysis::frmAnalysis& Forms::frmAnalysis() {
    return refer<analysis::frmAnalysis>();
}
results::frmOptions& Forms::frmOptions() {
    return refer<results::frmOptions>();
}
results::frmContinuousMD& Forms::frmContinuousMD() {
    return refer<results::frmContinuousMD>();
}
results::frmContinuousS& Forms::frmContinuousS() {
    return refer<results::frmContinuousS>();
}
results::frmMoment1& Forms::frmMoment1() {
    return refer<results::frmMoment1>();
}
results::frmShear1& Forms::frmShear1() {
    return refer<results::frmShear1>();
}
results::frmBMData& Forms::frmBMData() {
    return refer<results::frmBMData>();
}
results::frmSData& Forms::frmSData() {
    return refer<results::frmSData>();
}
design::frmBeamDimensions& Forms::frmBeamDimensions() {
    return refer<design::frmBeamDimensions>();
}
design::frmBeamDesign& Forms::frmBeamDesign() {
    return refer<design::frmBeamDesign>();
}
design::frmMisc& Forms::frmMisc() {
    return refer<design::frmMisc>();
}
design::frmSteelArea& Forms::frmSteelArea() {
    return refer<design::frmSteelArea>();
}
design::frmShearResistance& Forms::frmShearResistance() {
    return refer<design::frmShearResistance>();
}
report::frmReport& Forms::frmReport() {
    return refer<report::frmReport>();
}
report::frmPrintOptions& Forms::frmPrintOptions() {
    return refer<report::frmPrintOptions>();
}
report::frmDocPreview& Forms::frmDocPreview() {
    return refer<report::frmDocPreview>();
}

} // namespace corvane::app
