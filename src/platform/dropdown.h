#pragma once
// Every drop-down list of the program opens below its box, as drop-down lists do. The desktop's
// own styles open a list that cannot be typed into over its box, with the chosen item under the
// pointer, so that the click that opened it lands on a neighbour as easily as on the box.

namespace corvane::platform {

// Puts a style that opens every drop-down list below its box in front of the application's
// style. Once per program, before the first window; a second call changes nothing.
void useDropDownLists();

} // namespace corvane::platform
