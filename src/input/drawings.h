#pragma once
// What the structure diagram and the two load windows draw, in twips from the picture's top
// left corner, worked out from the working files and the boxes' texts. The windows replay it
// on their picture boxes.
#include "input/listfile.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::input {

// Colour codes of the sixteen-colour palette; Foreground is the picture's own colour.
inline constexpr int Foreground = -1;
inline constexpr int DarkBlue = 1;
inline constexpr int DarkRed = 4;

struct Line {
    double x1, y1, x2, y2;
    int color = Foreground;
    bool operator==(const Line&) const = default;
};

struct Circle {
    double x, y, r;
    int color = Foreground;
    bool operator==(const Circle&) const = default;
};

struct Drawing {
    std::vector<Line> lines;
    std::vector<Circle> circles;
    // Printed line by line from textX, textY; a tab goes to the next tab stop.
    double textX = 0, textY = 0;
    std::vector<std::string> text;
};

// The symbol of one joint type, compared exactly, with its reference point at (x, y).
void drawJoint(Drawing& drawing, const std::string& type, double x, double y);

struct StructureLayout {
    double W, H; // picture width and height (never negative)
    double y0;   // height of the beam line
};
StructureLayout structureLayout(double innerWidth, double innerHeight);

// The beam to scale with its joints, and the member table. With no members, or lengths
// summing to 0, there is no scale: only the table is drawn. Joints missing from the joint
// file are left out.
Drawing drawStructure(const std::vector<Record>& joints, const std::vector<Record>& members,
                      double innerWidth, double innerHeight);

// The table's lines: header, then two members a line, tab-separated.
std::vector<std::string> memberTable(const std::vector<Record>& members);

// member: the chosen member's position from 1 (0 when none). Nothing (keep the previous
// drawing) when the load's text converts to 0. With no member or a zero length there is no
// scale: only the legend is drawn. The legend stands under the member line, clear of the load.
std::optional<Drawing> drawPointLoad(const std::string& a, const std::string& p, int member,
                                     const std::vector<Record>& members);
// Nothing when the width's text converts to 0.
std::optional<Drawing> drawDistributedLoad(const std::string& a, const std::string& b,
                                           const std::string& w1, const std::string& w2, int member,
                                           const std::vector<Record>& members);

// Field 4 of the member at position m (from 1) as a value; 0 when there is no such member.
double memberLength(const std::vector<Record>& members, int m);

} // namespace corvane::input
