#pragma once
// The window registry: every window by its name, created with its designed defaults on its
// first reference and, for a child of the main window, shown at once.
#include "app/session.h"
#include "app/windows/form.h"

#include <typeindex>
#include <vector>

namespace corvane::app {
class Form;
class frmCorvane;
} // namespace corvane::app
namespace corvane::input {
class frmTitle;
class frmJoints;
class frmMembers;
class frmDiagram;
class frmPoint;
class frmUDL;
} // namespace corvane::input
namespace corvane::analysis {
class frmAnalysis;
}
namespace corvane::results {
class frmOptions;
class frmContinuousMD;
class frmContinuousS;
class frmMoment1;
class frmShear1;
class frmBMData;
class frmSData;
} // namespace corvane::results
namespace corvane::design {
class frmBeamDimensions;
class frmBeamDesign;
class frmMisc;
class frmSteelArea;
class frmShearResistance;
} // namespace corvane::design
namespace corvane::report {
class frmReport;
class frmPrintOptions;
class frmDocPreview;
} // namespace corvane::report

namespace corvane::app {

class Forms {
public:
    explicit Forms(Session& session);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    app::frmCorvane& frmCorvane();
    input::frmTitle& frmTitle();
    input::frmJoints& frmJoints();
    input::frmMembers& frmMembers();
    input::frmDiagram& frmDiagram();
    input::frmPoint& frmPoint();
    input::frmUDL& frmUDL();
    analysis::frmAnalysis& frmAnalysis();
    results::frmOptions& frmOptions();
    results::frmContinuousMD& frmContinuousMD();
    results::frmContinuousS& frmContinuousS();
    results::frmMoment1& frmMoment1();
    results::frmShear1& frmShear1();
    results::frmBMData& frmBMData();
    results::frmSData& frmSData();
    design::frmBeamDimensions& frmBeamDimensions();
    design::frmBeamDesign& frmBeamDesign();
    design::frmMisc& frmMisc();
    design::frmSteelArea& frmSteelArea();
    design::frmShearResistance& frmShearResistance();
    report::frmReport& frmReport();
    report::frmPrintOptions& frmPrintOptions();
    report::frmDocPreview& frmDocPreview();

    // Any window by its class, created and loaded on its first reference and, for a child of
    // the main window, shown.
    template <class T> T& refer();

    // The window if it is loaded, without loading it.
    template <class T> T* loadedOrNull() const {
        for (const auto& entry : loaded_)
            if (entry.type == typeid(T))
                return static_cast<T*>(entry.form);
        return nullptr;
    }
    bool isLoaded(const Form* form) const;
    // Loaded windows, the most recently loaded first.
    std::vector<Form*> newestFirst() const;

    // Runs the window's unload events and, unless one cancelled, deletes it at once: the next
    // reference creates it anew. False when cancelled.
    bool unload(Form& form);
    // Closes every child window of the main window, newest first; other top-level windows
    // stay. False when a child refused to close.
    bool unloadChildren();

    // Called when the user closes a child's frame.
    bool closeRequested(Form& form);

private:
    void attach(Form* form);
    // A new child's frame where the platform puts a window that sets no place or size of its
    // own: inside the client area, cascading from its top left, three quarters of the client
    // area in size unless it has a size of its own, and at least the content's size.
    void placeByDefault(Form& form, QSize ownSize);
    // After the window's own opening steps: grown to its content's size and moved back inside
    // the client area, as far as the client area allows.
    void fitInside(Form& form);
    // A new child takes the keys at once, and shows where: in the control its opening steps
    // chose, else in the first control of its tab order.
    static void giveFocus(Form& form, QWidget* chosen);
    void forget(Form* form);

    struct Entry {
        std::type_index type;
        Form* form;
    };
    Session& session_;
    app::frmCorvane* main_ = nullptr;
    // The cascade step of the next child placed by default, and where it went.
    int cascade_ = 0;
    QPoint defaultPlace_;
    bool closingAll_ = false;
    std::vector<Entry> loaded_;
};

template <class T> T& Forms::refer() {
    if (T* form = loadedOrNull<T>())
        return *form;
    T* form = new T(session_, *this);
    loaded_.push_back({typeid(T), form});
    attach(form);
    form->Form_Load();
    // Form_Load may have closed the window again.
    if (form->isChild() && isLoaded(form)) {
        fitInside(*form);
        QWidget* chosen = form->focusWidget();
        form->Show();
        giveFocus(*form, chosen);
    }
    return *form;
}

} // namespace corvane::app
