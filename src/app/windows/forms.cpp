#include "app/windows/forms.h"

#include "analysis/windows/frmAnalysis.h"
#include "app/windows/form.h"
#include "app/windows/frmCorvane.h"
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
        if (event->type() != QEvent::Close || !forms_.isLoaded(form_))
            return false;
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
        main_ = new app::frmCorvane(session_, *this);
        main_->MDIForm_Load();
    }
    return *main_;
}

void Forms::attach(Form* form) {
    if (!form->isChild())
        return;
    QMdiSubWindow* frame = frmCorvane().mdiArea()->addSubWindow(form, form->frameFlags());
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->installEventFilter(new FrameCloseFilter(*this, form, frame));
    frame->adjustSize();
    // A window of fixed size keeps its frame fixed too.
    if (form->minimumSize() == form->maximumSize())
        frame->setFixedSize(frame->size());
}

bool Forms::isLoaded(const Form* form) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [form](const Entry& e) { return e.form == form; });
}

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
    if (QMdiSubWindow* f = form.frame()) {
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
    bool all = true;
    // A window's unload events may close other windows: each one is looked up again before
    // it is touched.
    for (Form* form : newestFirst())
        if (isLoaded(form) && form->isChild() && !unload(*form))
            all = false;
    return all;
}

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
