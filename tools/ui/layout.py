"""Building blocks of interface layouts: objects in the scene's object format with a rectangle,
pictures, texts, buttons and bars, written in the reference units (750 x 1334, y up, positions
relative to the parent's centre unless anchors say otherwise)."""

import json
import re

WHITE = "#FFFFFFFF"
BROWN = "#5A3E1B"
DARK = "#3B2A14"
GREY = "#7A6E60"
BLUE = "#2F6FC0"
GREEN = "#2E8B3E"
RED = "#C43C3C"


def rt(w, h, amin=None, amax=None, pivot=None):
    c = {"type": "RectTransform"}
    if amin is not None:
        c["anchorMin"] = amin
    if amax is not None:
        c["anchorMax"] = amax
    if pivot is not None:
        c["pivot"] = pivot
    c["size"] = [w, h]
    return c


def stretch():
    return rt(0, 0, [0, 0], [1, 1])


def img(sprite, color=WHITE, ray=False, fill=None, amount=1):
    c = {"type": "Image", "sprite": sprite, "color": color}
    if fill:
        c["fillMethod"] = fill
        c["fillAmount"] = amount
    if not ray:
        c["raycastTarget"] = False
    return c


def txt(value, size, color=BROWN, align=None, valign=None, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color}
    if align:
        c["align"] = align
    if valign:
        c["valign"] = valign
    if wrap:
        c["wrap"] = True
    c["raycastTarget"] = False
    return c


def loc(key):
    return {"type": "LocalizationText", "Key": key}


def node(name, pos=None, comps=(), children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if pos is not None and tuple(pos) != (0, 0):
        n["position"] = [pos[0], pos[1], 0]
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def picture(name, pos, w, h, sprite, color=WHITE, children=(), active=True, ray=False):
    return node(name, pos, [rt(w, h), img(sprite, color, ray)], children, active)


# The height a one-line text needs at the largest text size but one (125 %) once it has shrunk
# to the smallest text size: a box any shorter cuts its letters. A one-line text centred in its
# box gets at least this height, and keeps its centre.
LINE = 42


def line_height(h, wrap, valign):
    return h if wrap or valign else max(h, LINE)


def text(name, pos, w, h, value, size, color=BROWN, align=None, wrap=False, active=True,
         valign=None):
    return node(name, pos, [rt(w, line_height(h, wrap, valign)),
                            txt(value, size, color, align, valign, wrap)], active=active)


def label(name, pos, w, h, key, size, color=BROWN, align=None, wrap=False, active=True):
    """A text that shows a localization key."""
    return node(name, pos, [rt(w, line_height(h, wrap, None)),
                            txt(key, size, color, align, None, wrap), loc(key)], active=active)


def button(name, pos, w, h, sprite, children=(), active=True):
    return node(name, pos, [rt(w, h), img(sprite, ray=True), {"type": "Button"}], children,
                active)


def close_button(pos, name="CloseBtn"):
    return button(name, pos, 76, 76, "Img_btn_close")


def bar(name, pos, w, h, fill_name="Fill", amount=0, fill_sprite="Img_progress_fill",
        children=(), active=True):
    """A bar: a dark trough and a fill that grows from the left."""
    return node(name, pos, [rt(w, h), img("Img_progress_bg")], [
        node(fill_name, None, [rt(w - 8, h - 8),
                               img(fill_sprite, fill="Horizontal", amount=amount)])]
        + list(children), active)


def amount(name, pos, w, h, icon, size, color=WHITE, value="0", active=True):
    """An icon and a number beside it (a price, a reward): the number is the child Num."""
    return node(name, pos, [rt(w, h)], [
        picture("Icon", (-w / 2 + h / 2, 0), h, h, icon),
        text("Num", (h / 2 + 4, 0), w - h - 8, h, value, size, color, "left")], active)


def mask(color="#000000A0"):
    """A full-screen shade that also keeps presses off the scene."""
    return node("Mask", None, [stretch(), img("Img_mask", color, ray=True)])


def panel(name, children):
    return {"name": name, "components": [stretch()], "children": list(children)}


NUM_LIST = re.compile(r"\[\s*(-?[\d.e+-]+(?:\s*,\s*-?[\d.e+-]+)*)\s*\]")


def dumps(tree):
    text_ = json.dumps(tree, ensure_ascii=False, indent=1)
    return NUM_LIST.sub(lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]",
                        text_) + "\n"


def hand(name, pos, scale, active=True):
    """A pointing hand drawn from the UI atlas's hand pieces, as the guide's finger has it; the
    fingertip is at pos and the hand hangs below it, scaled."""
    def piece(part, at, w, h, sprite="Img_hand"):
        return node(part, at, [rt(w, h), img(sprite)])
    return node(name, pos, [rt(1, 1)], [
        piece("Thumb", (-26, -117), 26, 48),
        piece("Palm", (26, -105), 92, 78),
        piece("Knuckle1", (24, -95), 24, 40),
        piece("Knuckle2", (46, -101), 24, 40),
        piece("Knuckle3", (66, -109), 22, 38),
        piece("Index", (0, -43), 30, 86),
        piece("Cuff", (26, -155), 84, 22, "Img_hand_cuff")], active=active, scale=scale)
