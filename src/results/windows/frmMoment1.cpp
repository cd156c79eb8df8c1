#include "results/windows/frmMoment1.h"

namespace corvane::results {

frmMoment1::frmMoment1(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmMoment1", "Single Span Bending Moment Diagram") {
}

} // namespace corvane::results
