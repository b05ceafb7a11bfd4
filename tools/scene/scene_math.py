"""Transform maths of our scene format: Y up, left-handed, Euler degrees applied Z, then X, then Y.

A transform is a 3x4 matrix (rotation-and-scale columns plus translation), kept as nested lists
so the tools need nothing beyond the standard library.
"""

import math


def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def euler(rx, ry, rz):
    """Rotation matrix of Euler angles: Z first, then X, then Y (R = Ry * Rx * Rz)."""
    return mat_mul(rot_y(ry), mat_mul(rot_x(rx), rot_z(rz)))


def trs(position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    r = euler(*rotation)
    m = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
    return (m, list(position))


IDENTITY = ([[1, 0, 0], [0, 1, 0], [0, 0, 1]], [0.0, 0.0, 0.0])


def compose(parent, child):
    """World transform of a child given its parent's world transform and its local one."""
    pm, pt = parent
    cm, ct = child
    m = mat_mul(pm, cm)
    t = [a + b for a, b in zip(mat_vec(pm, ct), pt)]
    return (m, t)


def apply(tf, v):
    m, t = tf
    return [a + b for a, b in zip(mat_vec(m, v), t)]


def apply_dir(tf, v):
    return mat_vec(tf[0], v)


def det3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def mat_inv(m):
    d = det3(m)
    if abs(d) < 1e-12:
        raise ValueError("degenerate transform")
    inv = [[0.0] * 3 for _ in range(3)]
    for i in range(3):
        for j in range(3):
            minor = [[m[r][c] for c in range(3) if c != i] for r in range(3) if r != j]
            cof = minor[0][0] * minor[1][1] - minor[0][1] * minor[1][0]
            inv[i][j] = ((-1) ** (i + j)) * cof / d
    return inv


def inverse(tf):
    m, t = tf
    mi = mat_inv(m)
    ti = [-x for x in mat_vec(mi, t)]
    return (mi, ti)


def dist(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


def dist_xz(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


def euler_of(m):
    """Euler angles (degrees, the Z-X-Y convention above) of a rotation matrix."""
    sx = max(-1.0, min(1.0, -m[1][2]))
    ex = math.asin(sx)
    if abs(sx) < 0.99999:
        ey = math.atan2(m[0][2], m[2][2])
        ez = math.atan2(m[1][0], m[1][1])
    else:
        ey = math.atan2(-m[2][0], m[0][0])
        ez = 0.0
    return tuple(math.degrees(a) for a in (ex, ey, ez))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]
