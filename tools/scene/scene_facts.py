"""What the scene generator builds and the scene checks rely on, written once.

The places and clip lengths the C++ code works with (the cranes' trolley and hook places, the
machines' clips, the camera's pan bounds and the vault's camera point) are compared with the
code by the C++ test ShippedScene; the generator takes them from here, and so do the checks
that need them for geometry (a hook over the keel, a camera point inside the pan bounds).
"""

# The main camera: its height over the ground, its orthographic view size, and the bounds of
# its world X and Z the player may pan within.
CAMERA_HEIGHT = 75.0
CAMERA_VIEW = 30.0
PAN_MIN, PAN_MAX = (-120, -100), (100, 120)
ZOOM_MIN, ZOOM_MAX = 10, 30
# The vault lies east of the pan bounds: the camera reaches it only by the vault trip's move.
VAULT_CAMERA = (105.8, 40.4, 46.3)

# Clip lengths at speed 1 that the lines time their work by.
SAW_CUT = 1.466
SMELT = 5.367
PRESS = 1.367

# Each crane's trolley start (world for wood, local under its rail for steel) and out position
# along X, its hook's rest place, the heights it lifts to and lowers to, the arm's turn over the
# ship, and the unloading point its forklifts bring the load to.
CRANES = {
    "木材龙门架": dict(trolley_world=(-1.3, 1.0, 0.0), out_x=13.1, hook_rest=(0.0, -1.33, 0.0),
                    hook_up=-1.33, hook_down=-7.39, turn=90.0, unload="木板卸货点"),
    "钢材龙门架": dict(trolley_local=(10.8, -0.34, 0.3), out_x=-2.8,
                    hook_rest=(16.8, -29.18, 0.0), hook_up=-25.0, hook_down=-37.42, turn=-90.0,
                    unload="铁板卸货点"),
}
