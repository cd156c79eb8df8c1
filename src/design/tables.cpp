/*
 * Builds two reference tables as comma-separated text, one CRLF-ended line per bar size or link
 * spacing.
 */
#include "design/tables.h"

#include "design/design.h"
#include "workfiles/files.h"
#include "workfiles/numbers.h"

#include <cmath>

namespace corvane::design {
namespace wf = workfiles;

std::string areaTable() {
    std::string text;
    for (int dia : {8, 10, 12, 16, 20, 25, 32, 40}) {
        text += wf::listForm(dia) + ",";
        for (int n = 1; n <= 10; ++n) {
            if (n > 1)
                text += ',';
            // Two 8 mm bars have 100.53 mm², which is written as 100.
            text += wf::blankSigned(std::floor(n * Pi * dia * dia / 4));
        }
        text += wf::CRLF;
    }
    return text;
}

// Both legs count: 6 mm links at 50 mm give 2 x 28.27 / 50 = 1.131.
std::string linkTable() {
    std::string text;
    for (int s = 50; s <= 400; s += 25) {
        text += wf::listForm(s);
        for (int dia = 6; dia <= 16; dia += 2)
            text += "," + wf::formatThree(2 * (Pi * dia * dia / 4) / s);
        text += wf::CRLF;
    }
    return text;
}

} // namespace corvane::design
