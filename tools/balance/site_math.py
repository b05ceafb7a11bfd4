"""The game's own arithmetic for a site's figures, step by step in single precision as the game
does it, so the balance model and the table checker see exactly the numbers a player sees."""

import struct


def f32(x):
    """x rounded to the nearest single-precision number."""
    return struct.unpack("f", struct.pack("f", x))[0]


def factor_down(percent):
    """A percentage stored as a reducing factor (1 - p/100), as the site record stores it."""
    return f32(f32(f32(percent) / -100.0) + 1.0)


def cycle_seconds(base_seconds, efficiency_percent, staff_speed_percent):
    """Seconds one work cycle takes: staff factor x ((1 - efficiency/100) x base)."""
    return f32(factor_down(staff_speed_percent)
               * f32(factor_down(efficiency_percent) * f32(base_seconds)))


def cycles_per_minute(base_seconds, efficiency_percent, staff_speed_percent):
    """Work cycles per minute as the upgrade panel shows them: 60 / cycle, truncated."""
    t = cycle_seconds(base_seconds, efficiency_percent, staff_speed_percent)
    return int(f32(60.0 / t)) if t > 0 else 0
