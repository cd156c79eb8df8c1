#!/usr/bin/env python3
"""The yardstick the analysis is timed against: an exact direct-stiffness solution of the same
continuous beam in plain Python (no numpy), from the same project file.

Reads a "*.CV" project file (joints, members, point loads, distributed loads), assembles the
rotational stiffness of the beam (one rotation per joint, each member with 4EI/L and 2EI/L),
solves the tridiagonal system exactly (Thomas algorithm), and evaluates the bending moment and
shear at the N + 1 stations of every member with the same sign conventions as the program: end
moments clockwise positive, M positive where the member sags, S the loads left of x minus the
left reaction. Cantilever ends are not handled (the benchmark beams have none).

Usage: direct_stiffness.py BEAM.CV [N]; prints the time of the solution and the stations, and a
check value (the sum of |M| over every station).
"""
import sys
import time


def fields(line):
    out, cur, quoted = [], [], False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        elif ch == "," and not quoted:
            out.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    out.append("".join(cur))
    return out


def read_project(path):
    sections = {"JOINTS": [], "MEMBERS": [], "LOADING - Point": [], "LOADING - UDL": []}
    current = None
    with open(path, encoding="latin-1") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            key = next((k for k in sections if line.startswith(k)), None)
            if key:
                current = key
                continue
            if line.startswith("CORVANE RESULTS") or line.startswith("BEAM DIMENSIONS"):
                current = None
                continue
            if current and line.strip():
                sections[current].append(fields(line))
    joints = [j[1].strip().lower()[:3] for j in sections["JOINTS"]]
    members = [(float(m[1]), float(m[2]), float(m[3])) for m in sections["MEMBERS"]]
    points = [(int(float(p[0])), float(p[1]), float(p[2])) for p in sections["LOADING - Point"]]
    udls = [(int(float(u[0])), float(u[1]), float(u[2]), float(u[3]), float(u[4]))
            for u in sections["LOADING - UDL"]]
    return joints, members, points, udls


def fixed_end(L, a, b, w1, w2):
    """Fixed-end moments (left, right; clockwise positive) of a linearly varying load from a to
    a + b, by the exact integrals of w(x) x (L - x)^2 / L^2 and w(x) x^2 (L - x) / L^2."""
    x1, x2 = a, a + b
    s = (w2 - w1) / b
    c = w1 - s * x1  # w(x) = c + s x

    def left(x):  # integral of (c + s x) x (L - x)^2
        return c * (L * L * x ** 2 / 2 - 2 * L * x ** 3 / 3 + x ** 4 / 4) + \
            s * (L * L * x ** 3 / 3 - L * x ** 4 / 2 + x ** 5 / 5)

    def right(x):  # integral of (c + s x) x^2 (L - x)
        return c * (L * x ** 3 / 3 - x ** 4 / 4) + s * (L * x ** 4 / 4 - x ** 5 / 5)

    return -(left(x2) - left(x1)) / (L * L), (right(x2) - right(x1)) / (L * L)


def solve(joints, members, points, udls, N):
    M = len(members)
    loads = [([], []) for _ in range(M + 1)]
    for m, a, P in points:
        if 1 <= m <= M and P != 0:
            loads[m][0].append((a, P))
    for m, a, b, w1, w2 in udls:
        if 1 <= m <= M and (w1 != 0 or w2 != 0):
            loads[m][1].append((a, b, w1, w2))
    k = [4 * E * I / L for E, I, L in members]
    fem = []
    for i, (E, I, L) in enumerate(members, start=1):
        fl = fr = 0.0
        for a, P in loads[i][0]:
            r = L - a
            fl -= P * a * r * r / (L * L)
            fr += P * a * a * r / (L * L)
        for a, b, w1, w2 in loads[i][1]:
            l, r = fixed_end(L, a, b, w1, w2)
            fl += l
            fr += r
        fem.append((fl, fr))
    # One rotation per joint; a fixed end has none (its row is the identity).
    J = M + 1
    fixed = [joints[0] == "fix"] + [False] * (J - 2) + [joints[-1] == "fix"]
    diag, lower, upper, rhs = [0.0] * J, [0.0] * J, [0.0] * J, [0.0] * J
    for i in range(M):
        ki = k[i]
        diag[i] += ki
        diag[i + 1] += ki
        upper[i] += ki / 2
        lower[i + 1] += ki / 2
        rhs[i] -= fem[i][0]
        rhs[i + 1] -= fem[i][1]
    for j in range(J):
        if fixed[j]:
            diag[j], rhs[j] = 1.0, 0.0
            if j + 1 < J:
                upper[j] = 0.0
            if j > 0:
                lower[j] = 0.0
    # Thomas algorithm (the matrix is symmetric positive definite once fixed rows are cut out;
    # the identity rows keep it diagonally dominant).
    c, d = [0.0] * J, [0.0] * J
    c[0] = upper[0] / diag[0]
    d[0] = rhs[0] / diag[0]
    for j in range(1, J):
        den = diag[j] - lower[j] * c[j - 1]
        c[j] = upper[j] / den
        d[j] = (rhs[j] - lower[j] * d[j - 1]) / den
    theta = [0.0] * J
    theta[-1] = d[-1]
    for j in range(J - 2, -1, -1):
        theta[j] = d[j] - c[j] * theta[j + 1]
    check = 0.0
    stations = []
    for i, (E, I, L) in enumerate(members, start=1):
        ki = k[i - 1]
        ml = fem[i - 1][0] + ki * theta[i - 1] + ki / 2 * theta[i]
        mr = fem[i - 1][1] + ki / 2 * theta[i - 1] + ki * theta[i]
        pts, dls = loads[i]
        # Left reaction of the member with its end moments: moments about the right end.
        about_right = sum(P * (L - a) for a, P in pts)
        for a, b, w1, w2 in dls:
            about_right += w1 * b * (L - a - b / 2) + 0.5 * (w2 - w1) * b * (L - a - 2 * b / 3)
        ra = (about_right - (ml + mr)) / L
        span = []
        for s in range(N + 1):
            x = s * (L / N)
            m = ml + ra * x
            v = -ra
            for a, P in pts:
                if x > a:
                    m -= P * (x - a)
                    v += P
            for a, b, w1, w2 in dls:
                if x > a:
                    t = min(x, a + b) - a
                    wt = w1 + (w2 - w1) * t / b
                    total = (w1 + wt) * t / 2
                    # centroid of the trapezoid from a to a + t, measured from a
                    cen = t * (w1 + 2 * wt) / (3 * (w1 + wt)) if w1 + wt != 0 else t / 2
                    m -= total * (x - a - cen)
                    v += total
            span.append((x, m, v))
            check += abs(m)
        stations.append(span)
    return stations, check


def main():
    path = sys.argv[1]
    N = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    start = time.perf_counter()
    data = read_project(path)
    read = time.perf_counter()
    stations, check = solve(*data, N)
    done = time.perf_counter()
    print("spans %d read %.3f s solve+stations %.3f s total %.3f s check %.6g"
          % (len(stations), read - start, done - read, done - start, check))


if __name__ == "__main__":
    main()
