#include "report/windows/frmPrintOptions.h"

namespace corvane::report {

void frmPrintOptions::cmdWord_Click() {}

void frmPrintOptions::cmdLotus_Click() {}

} // namespace corvane::report
